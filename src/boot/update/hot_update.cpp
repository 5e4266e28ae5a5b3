/*
 * Two routines run side by side here: one awaits the package update, the other rewrites the speed
 * text frame by frame. The start-up step first binds the screen's nodes and creates the update
 * object, because the first routine calls into it at once. After a failure the update waits on a
 * flag that the error callback clears and the OK button sets. A second flag, set on completion,
 * ends the speed routine.
 */
#include "boot/update/hot_update.h"

#include <fmt/format.h>

#include "boot/host/host_context.h"
#include "boot/host/package_loader.h"
#include "boot/host/script_loader.h"
#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "platform/log.h"
#include "toolkit/number_format.h"

namespace HotfixHost {

// Divides in whole numbers, so fractions are dropped: 1536 gives 1 k/s and 1572864 gives 1 m/s. A
// current package size of zero selects the unpacking text in place of the download text.
std::string HotUpdate::Convert(int64_t v) {
    std::string unit = "b/s";
    int64_t number = v;
    if (v >= 1048576) {
        unit = "m/s";
        number = v / 1048576;
    } else if (v >= 1024) {
        unit = "k/s";
        number = v / 1024;
    }
    if (DownloadCounters::curDataSize != 0)
        return fmt::format(":下载速度 ({0}/{1} )  {2} {3}", UtilsExtend::NumShow(DownloadCounters::downloadSize),
                           UtilsExtend::NumShow(DownloadCounters::curDataSize), number, unit);
    return fmt::format("解压中... (不消耗任何流量)速率:{0}{1}", number, unit);
}

void HotUpdate::Start() {
    // A template without what the screen needs is reported to the boot, which may still start from the shipped
    // files; nothing of the update starts.
    engine::Button* ok = nullptr;
    engine::Button* cancel = nullptr;
    try {
        auto& root = GetNode();
        root.Require("pgsDownloader/txtProgress");
        root.Require("pgsDownloader/txtSpeed");
        progressImage = root.Require("pgsDownloader/val").GetComponent<engine::Image>();
        dialog = &root.Require("Dialog");
        // The dialog's own words are the network's; a failure with words of its own says them in their place.
        if (auto* message = dialog->Find("message")) {
            dialogText = message->GetComponent<engine::Text>();
            if (dialogText) networkMessage = dialogText->text;
        }
        ok = root.Require("Dialog/btnOk").GetComponent<engine::Button>();
        cancel = root.Require("Dialog/btnCancel").GetComponent<engine::Button>();
        if (!ok || !cancel) throw std::runtime_error("the dialog's buttons are not buttons");
    } catch (const std::exception& e) {
        ScriptLoader::UpdateScreenFailed(e.what());
        return;
    }
    auto& root = GetNode();
    if (progressImage) progressImage->fillAmount = 0;
    ok->onClick.Set([this] {
        tryContinue = true;
        if (dialog) dialog->SetActive(false);
    });
    cancel->onClick.AddListener([] { engine::Engine::Current().Quit(); });

    const auto& settings = CurrentHost().settings;
    packageUpdate = std::make_unique<PackageUpdate>(
        platform::HostAndPort(settings.updateHost, settings.updatePort) + "/download/4kvnet",
        CurrentHost().shippedFolder.string());
    root.StartRoutine(UpdateRun(), "update run");
    root.StartRoutine(SpeedDisplay(), "speed display");
}

engine::Routine HotUpdate::UpdateRun() {
    auto* progress = GetNode().Require("pgsDownloader/txtProgress").GetComponent<engine::Text>();
    engine::Ref<engine::Text> progressText = progress;
    auto run = packageUpdate->Start(
        [this, progressText](const LoadingItem& item) {
            // Index counts the packages finished before this one, so one is added: the first of
            // four reports 1/4 and fills 0.25. The lower bound of 1 keeps the divisor from being
            // zero.
            if (progressImage) progressImage->fillAmount = float(item.Index + 1) / float(std::max(item.Length, 1));
            if (progressText) progressText->text = fmt::format("{0}/{1}", item.Index + 1, item.Length);
        },
        [this] {
            end = true;
            engine::Scene::Current()->LoadScene(1);
        },
        [this](const std::string& error) {
            platform::log::Info("{}", error);
            // Cleared before the update starts to wait; a yes left from an earlier OK would
            // otherwise repeat the request without asking the player.
            tryContinue = false;
            if (dialogText) dialogText->text = PlayerReason(error).value_or(networkMessage);
            if (dialog) dialog->SetActive(true);
            // The update calls this callback before it waits, so the condition is in place in
            // time. With none set, the wait would end at once.
            packageUpdate->TryContinue = [this] { return tryContinue; };
        });
    co_await run;
}

engine::Routine HotUpdate::SpeedDisplay() {
    while (!end) {
        if (!speedText) speedText = GetNode().Require("pgsDownloader/txtSpeed").GetComponent<engine::Text>();
        // While the speed is zero the last text stays on screen.
        if (DownloadCounters::downloadSpeed != 0 && speedText) {
            if (!speedText->GetNode().ActiveSelf()) speedText->GetNode().SetActive(true);
            speedText->text = Convert(DownloadCounters::downloadSpeed);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace HotfixHost
