/*
 * Edits one line of UTF-8 text with a caret. Typing, pasting and deleting all go through SetText,
 * which filters and limits the text, moves the caret to the end and raises onValueChanged; the
 * editing method then puts the caret where it belongs and calls Refresh again. caretIndex counts
 * characters, and ByteAt turns it into a byte offset. The input method's composition stays apart
 * from the text until OnTextInput commits it. While focused, LateUpdate moves and blinks the
 * caret.
 */
#include "engine/controls/input_field.h"

#include <cmath>

#include <utf8.h>

#include "engine/time.h"

namespace engine {
namespace {

// Shared by all fields. Each hook may be empty, so it is tested before it is called.
std::function<void(Rect)> startTyping;
std::function<void()> stopTyping;
std::function<std::string()> readClipboard;

// The library throws on invalid UTF-8, so strings should have passed through Sanitised first.
size_t CountChars(const std::string& s) { return utf8::distance(s.begin(), s.end()); }

// The byte at which the character of this index begins (the end when past it).
size_t ByteAt(const std::string& s, size_t index) {
    // Steps over whole characters: in "éa", index 1 is byte 2.
    auto it = s.begin();
    for (size_t i = 0; i < index && it != s.end(); ++i) utf8::next(it, s.end());
    return size_t(it - s.begin());
}

std::string Sanitised(const std::string& s) {
    // One line: line breaks and other control characters are left out; invalid bytes are replaced.
    std::string valid;
    // Must come first, as utf8::next below throws on invalid bytes.
    utf8::replace_invalid(s.begin(), s.end(), std::back_inserter(valid), 0xfffd);
    std::string out;
    for (auto it = valid.begin(); it != valid.end();) {
        const auto start = it;
        const uint32_t c = utf8::next(it, valid.end());
        if (c < 0x20 || c == 0x7f) continue;
        out.append(start, it);
    }
    return out;
}

}  // namespace

void InputField::SetTextInputHooks(std::function<void(Rect)> start, std::function<void()> stop,
                                   std::function<std::string()> paste) {
    startTyping = std::move(start);
    stopTyping = std::move(stop);
    readClipboard = std::move(paste);
}

void InputField::SetText(const std::string& value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compared after filtering and cutting, so a value that ends up as the same text raises
    // nothing.
    if (text != before) onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = Sanitised(value);
    // The limit counts characters, not bytes; zero or less means no limit.
    if (characterLimit > 0 && int(CountChars(text)) > characterLimit) {
        auto end = text.begin();
        utf8::advance(end, characterLimit, text.end());
        text.erase(end, text.end());
    }
    caretIndex = CountChars(text);
    Refresh();
}

std::string InputField::Shown() const {
    std::string shown;
    // One star for each character, so caretIndex fits the masked string as well.
    if (contentType == ContentType::Password)
        shown.assign(CountChars(text), '*');
    else
        shown = text;
    // The input method's composition shows where it will be committed: at the caret.
    return shown.insert(ByteAt(shown, caretIndex), composition);
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) {
        t->richText = false;  // what a player types is never markup
        t->wrap = false;
        t->text = Shown();
    }
    if (Text* p = placeholder.Get()) p->GetNode().SetActive(text.empty() && composition.empty());
    if (Node* c = caret.Get()) c->SetActive(focused);
}

Rect InputField::CaretRect() {
    Text* t = textComponent.Get();
    if (!t) return GetNode().WorldRect();
    const Rect box = t->GetNode().WorldRect();
    const std::string shown = Shown();
    // Measured to the end of the composition, so the caret stands after what is being composed.
    const float x =
        t->MeasureWidth(std::string_view(shown).substr(0, ByteAt(shown, caretIndex + CountChars(composition))));
    const float h = t->fontSize * 1.2f;
    return {box.x + x * t->GetNode().WorldScale().x, box.y + (box.h - h) / 2, 2, h};
}

void InputField::OnSelect() {
    if (!interactable) return;
    focused = true;
    Refresh();
    // Remembered so that LateUpdate calls the hook again only once the caret has moved.
    lastCaret = CaretRect();
    if (startTyping) startTyping(lastCaret);
}

void InputField::OnDeselect() {
    // Enter has already cleared the focus, so a deselect after it does not raise onEndEdit a
    // second time.
    if (!focused) return;
    focused = false;
    if (!composition.empty()) composition.clear();
    Refresh();
    if (stopTyping) stopTyping();
    onEndEdit.Invoke(text);
}

void InputField::Insert(const std::string& typed) {
    std::string add = Sanitised(typed);
    if (characterLimit > 0) {
        // Cut here because SetText would cut the end of the existing text instead. With a limit of
        // 10 and 8 characters present, a paste of 5 keeps its first 2.
        const int room = characterLimit - int(CountChars(text));
        if (room <= 0) return;
        if (int(CountChars(add)) > room) {
            auto end = add.begin();
            utf8::advance(end, room, add.end());
            add.erase(end, add.end());
        }
    }
    if (add.empty()) return;
    // Saved because SetText moves the caret to the end.
    const size_t at = caretIndex;
    SetText(std::string(text).insert(ByteAt(text, at), add));
    // A listener of onValueChanged may have shortened the text, so the caret is held within it.
    caretIndex = std::min(at + CountChars(add), CountChars(text));
    Refresh();
}

void InputField::OnTextInput(const std::string& typed) {
    if (!focused) return;
    // The committed text takes the composition's place, so both must not show together.
    composition.clear();
    Insert(typed);
    Refresh();
}

void InputField::OnComposition(const std::string& composing) {
    if (!focused) return;
    composition = Sanitised(composing);
    Refresh();
}

void InputField::OnKey(Key key) {
    if (!focused) return;
    switch (key) {
        case Key::Backspace:
        case Key::Delete: {
            if (!composition.empty()) return;  // the input method edits its own composition
            // The character removed is the one before this index. With the caret at 3, Backspace
            // removes character 2 and leaves the caret at 2; Delete removes character 3 and leaves
            // it at 3.
            const size_t at = key == Key::Backspace ? caretIndex : caretIndex + 1;
            // Nothing lies before the start for Backspace or past the end for Delete.
            if (at == 0 || at > CountChars(text)) return;
            const std::string before = text.substr(0, ByteAt(text, at - 1));
            const std::string after = text.substr(ByteAt(text, at));
            SetText(before + after);
            caretIndex = at - 1;
            Refresh();
            break;
        }
        case Key::Left:
        case Key::Right:
        case Key::Home:
        case Key::End: {
            const size_t count = CountChars(text);
            caretIndex = key == Key::Left    ? (caretIndex > 0 ? caretIndex - 1 : 0)
                         : key == Key::Right ? std::min(count, caretIndex + 1)
                         : key == Key::Home  ? 0
                                             : count;
            Refresh();
            break;
        }
        case Key::Paste:
            if (readClipboard) Insert(readClipboard());
            break;
        case Key::Enter: {
            // Copied so that onEndEdit gets the text as it was at Enter, whatever the stop hook
            // does to the field.
            const std::string done = text;
            focused = false;
            Refresh();
            if (stopTyping) stopTyping();
            onEndEdit.Invoke(done);
            break;
        }
        default: break;
    }
}

double InputField::NextFrameDue() const {
    if (!focused || !caret.Get() || !Time::Current()) return kNoFrameDue;
    // The next half second, when the blink in LateUpdate changes: at 3.2 this gives 3.5, and at
    // exactly 3.5 it gives 4.
    return std::floor(Time::Current()->RealSinceStartup() * 2 + 1) / 2;
}

void InputField::LateUpdate() {
    if (!focused) return;
    const Rect r = CaretRect();
    if (Node* c = caret.Get()) {
        // Blinks twice a second in real time.
        const double t = Time::Current() ? Time::Current()->RealSinceStartup() : 0;
        // Even half seconds show the caret and odd ones hide it: at 3.2 the count is 6, shown; at
        // 3.5 it is 7, hidden.
        c->SetActive(int(t * 2) % 2 == 0);
        c->SetWorldPosition(r.Center());
        c->SetSize({2, r.h});
    }
    if (r != lastCaret) {
        lastCaret = r;
        if (startTyping) startTyping(r);  // the input method's window follows the caret
    }
}

}  // namespace engine
