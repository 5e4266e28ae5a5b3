// What the connections tell the screen: net owns this seam, and the interface layer installs the real one.
#pragma once

#include <cstdint>
#include <string_view>

namespace net {

class Presenter {
  public:
    virtual ~Presenter() = default;
    // Shows the loading mask with a rich text for at most lifeSeconds; the id ends it early.
    virtual int64_t Loading(std::string_view richText, double lifeSeconds) = 0;
    // Ends that mask; one that has already closed itself, and every tip shown since, is left alone.
    virtual void EndMask(int64_t maskId) = 0;
    // The engine's request to end the application.
    virtual void QuitApplication() = 0;
};

// The process's presenter: one that shows nothing until the interface installs its own (null restores that one).
Presenter& CurrentPresenter();
void InstallPresenter(Presenter* presenter);

}  // namespace net
