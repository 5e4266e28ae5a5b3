#include "net/presenter.h"

#include <atomic>

namespace net {

namespace {

class SilentPresenter final : public Presenter {
  public:
    int64_t Loading(std::string_view, double) override { return 0; }
    void EndMask(int64_t) override {}
    void QuitApplication() override {}
};

SilentPresenter silent;
std::atomic<Presenter*> installed{nullptr};

}  // namespace

Presenter& CurrentPresenter() {
    auto* presenter = installed.load();
    return presenter ? *presenter : silent;
}

void InstallPresenter(Presenter* presenter) { installed.store(presenter); }

}  // namespace net
