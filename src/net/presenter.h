// What the connections tell the screen: net owns this seam, and the interface layer installs the real one.
#pragma once

#include <cstdint>
#include <string_view>

namespace LogicSer {
struct Attribute;
}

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

    // What the client state asks of the top bar and the combat screen when it changes; each does nothing until the
    // interface is up.
    // The top bar redraws gold, diamonds, name and level.
    virtual void TopUIShow() {}
    // A gain of count of itemId flies to the top bar.
    virtual void TopUIGoodsAnimation(int32_t /*itemId*/, int64_t /*count*/) {}
    // The top bar redraws the role's name, level and experience bar.
    virtual void TopUIFlashRoleLevel() {}
    // The combat power that the next change animates from, taken without animation.
    virtual void SetBattleCntBaseline(const LogicSer::Attribute& /*attribute*/) {}
    // The player's battle figure, when there is one, wears this costume; 0 hides it.
    virtual void ChangeFashion(int32_t /*fashionId*/) {}
};

// The process's presenter: one that shows nothing until the interface installs its own (null restores that one).
Presenter& CurrentPresenter();
void InstallPresenter(Presenter* presenter);

}  // namespace net
