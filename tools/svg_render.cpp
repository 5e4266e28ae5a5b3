// dorvan-render: draws one SVG source as a PNG at its own size (or scaled), the same bytes on every run.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Fontconfig keeps its caches for the life of the process, which a leak-checking build would report as leaks.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this name
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libpango\n"; }

namespace {

// Returns the exit status 1, so that a caller can report and leave in one statement. It releases
// nothing: callers free what they hold first.
int Fail(const std::string& what) {
    std::fprintf(stderr, "dorvan-render: %s\n", what.c_str());
    return 1;
}

}  // namespace

// Loads, measures, draws and writes in turn, and each early return frees what is held by then.
// Exit status 2 means wrong usage, 1 a failure.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: dorvan-render IN.svg OUT.png [SCALE]\n");
        return 2;
    }
    const std::string in = argv[1];
    const std::filesystem::path out = argv[2];
    const double scale = argc == 4 ? std::atof(argv[3]) : 1.0;
    // atof gives 0 for text that is no number, which is refused here. The negated form also
    // refuses NaN, for which every comparison is false.
    if (!(scale > 0 && scale <= 16)) return Fail("the scale must lie between 0 and 16");

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(in.c_str(), &error);
    if (!handle) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        return Fail(in + ": " + why);
    }
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        g_object_unref(handle);
        return Fail(in + ": give the drawing a width and height in pixels");
    }
    // Rounded up so that no edge is cut: 112 at scale 0.3 is 33.6, which takes 34 pixels.
    const int pixelWidth = static_cast<int>(std::ceil(width * scale));
    const int pixelHeight = static_cast<int>(std::ceil(height * scale));
    // Checked before the surface is made; at four bytes a pixel, the largest one allowed takes 256
    // MiB.
    if (pixelWidth <= 0 || pixelHeight <= 0 || pixelWidth > 8192 || pixelHeight > 8192) {
        g_object_unref(handle);
        return Fail(in + ": the drawing's size is out of range");
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    cairo_t* cairo = cairo_create(surface);
    // Keeps the unrounded size, so the drawing's proportions do not shift with the rounding of the
    // pixels.
    const RsvgRectangle viewport{0, 0, width * scale, height * scale};
    // The error is still null here, as GLib requires, because the load succeeded.
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    g_object_unref(handle);
    if (!drawn) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return Fail(in + ": " + why);
    }

    // Written beside the target and renamed, so an interrupted build never leaves half an image.
    if (out.has_parent_path()) {
        std::error_code failed;
        std::filesystem::create_directories(out.parent_path(), failed);
        if (failed) {
            cairo_surface_destroy(surface);
            return Fail(out.parent_path().string() + ": " + failed.message());
        }
    }
    // In the target's own directory, so the rename stays within one file system.
    const auto temporary = out.string() + ".part";
    const cairo_status_t status = cairo_surface_write_to_png(surface, temporary.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Fail(out.string() + ": " + cairo_status_to_string(status));
    }
    std::error_code failed;
    // The error_code form reports failure without throwing, which leaves room to remove the
    // temporary file.
    std::filesystem::rename(temporary, out, failed);
    if (failed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Fail(out.string() + ": " + failed.message());
    }
    return 0;
}
