// A one-line text input: placeholder, password masking, the input method's composition shown in place with its caret
// reported to the platform, a caret moved by the arrow keys, and paste.
#pragma once

#include <string>

#include "engine/controls/text.h"
#include "engine/input/pointer.h"
#include "engine/scene/event.h"

namespace engine {

class InputField final : public ComponentOf<InputField>, public PointerHandler, public TextInputHandler {
  public:
    enum class ContentType { Standard, Password };
    Event<const std::string&> onValueChanged{"InputField.onValueChanged"};
    Event<const std::string&> onEndEdit{"InputField.onEndEdit"};
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Ref<Node> caret;  // a thin image shown at the end of the text while focused
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // in characters; 0 is none
    bool interactable = true;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool IsFocused() const { return focused; }
    const std::string& Composition() const { return composition; }
    // The caret's rectangle in canvas units.
    Rect CaretRect();
    // Where typing goes, in characters from the start; Left, Right, Home and End move it.
    size_t CaretIndex() const { return caretIndex; }

    bool HandlesPointer(PointerKind kind) const override {
        return kind == PointerKind::Click || kind == PointerKind::Down;
    }
    void OnPointer(PointerKind, PointerEventData&) override {}
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& typed) override;
    void OnComposition(const std::string& composing) override;
    void OnKey(Key key) override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override;
    // The caret's next blink while focused.
    double NextFrameDue() const override;
    void RemapRefs(const RefRemap& remap) override {
        remap(textComponent);
        remap(placeholder);
        remap(caret);
    }

    // Asks the platform for typing, with the caret where it is; the engine installs it.
    static void SetTextInputHooks(std::function<void(Rect)> start, std::function<void()> stop,
                                  std::function<std::string()> paste);

  private:
    void Insert(const std::string& typed);
    void Refresh();
    std::string Shown() const;
    std::string text, composition;
    size_t caretIndex = 0;  // in characters
    bool focused = false;
    Rect lastCaret{-1, -1, 0, 0};
};

}  // namespace engine
