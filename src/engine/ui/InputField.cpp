/*
 * Edits one line of text while its object is the event system's selection, and draws the caret as
 * a child image of the text component. Activation selects the object and opens an edit; EveryFrame
 * then closes it if the selection or interactability has gone, otherwise applies the frame's keys
 * and places the caret. The string is kept as UTF-8 while the caret and the limit count decoded
 * characters, so editing decodes first and encodes after a change.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace Engine {

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Base<Selectable>()
      .Field("text", &InputField::_text)
      .Field("characterLimit", &InputField::_characterLimit)
      .Field("textComponent", &InputField::_textComponent)
      .Field("placeholder", &InputField::_placeholder)
      .Field("caretColor", &InputField::_caretColor)
      .Field("caretWidth", &InputField::_caretWidth);
}

void InputField::SetText(std::string text) {
  // The cut is made on decoded characters so it cannot split a multi-byte one: with a limit of 3,
  // "héllo" becomes "hél", three characters in four bytes. OnValueChanged is not raised from here.
  auto characters = DecodeUtf8(text);
  if (_characterLimit > 0 && characters.size() > static_cast<std::size_t>(_characterLimit))
    characters.resize(_characterLimit);
  _text = EncodeUtf8(characters);
  _caret = static_cast<int>(characters.size());
  Refresh();
}

// Focus is not stored; it follows the event system's selection, which can move elsewhere without a
// call to this field. EveryFrame therefore checks it each time.
bool InputField::IsFocused() const { return EventSystem::Current().Selected().TryGet() == &Owner(); }

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  EventSystem::Current().SetSelected(&Owner());
  // Activating a field that is already being edited keeps its caret and blink phase; only a new
  // edit moves the caret to the end.
  if (!_editing) {
    _editing = true;
    _caret = static_cast<int>(DecodeUtf8(_text).size());
    _blink = 0;
  }
  Refresh();
}

void InputField::DeactivateInputField() {
  // The selection is cleared only while it is still this object, so closing this field does not
  // take the keyboard from another one.
  if (IsFocused()) EventSystem::Current().SetSelected(nullptr);
  EndEdit();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::WhenEnabled() {
  Selectable::WhenEnabled();
  Refresh();
}

void InputField::WhenDisabled() {
  Selectable::WhenDisabled();
  if (_editing) DeactivateInputField();
  if (auto* caret = _caretImage.TryGet()) caret->SetEnabled(false);
}

void InputField::EndEdit() {
  if (!_editing) return;
  // Cleared before the listeners run, so a nested call stops at the guard above and OnEndEdit is
  // raised once per edit.
  _editing = false;
  Refresh();
  OnEndEdit.OnNext(_text);
}

void InputField::EveryFrame() {
  Selectable::EveryFrame();
  if (_editing && (!IsFocused() || !IsInteractable())) EndEdit();
  if (!_editing) return;
  Edit();
  // Return, or a listener, may have ended the edit inside Edit; going on would let PlaceCaret show
  // the caret again.
  if (!_editing) return;
  // The phase wraps at the period: 0.9 plus a step of 0.2 gives 0.1, back in the shown half.
  _blink =
      std::fmod(_blink + static_cast<float>(Application::Current().GetTime().UnscaledDeltaTime()), CaretBlinkPeriod);
  PlaceCaret();
}

void InputField::Edit() {
  auto& input = Input::Current();
  auto characters = DecodeUtf8(_text);
  // Keeps the caret between 0 and the length inclusive, as the erase and insert positions below
  // require.
  _caret = std::clamp(_caret, 0, static_cast<int>(characters.size()));
  const auto before = characters;
  const auto moved = _caret;
  // With "abc" and the caret at 2, Backspace steps to 1 and leaves "ac"; Delete would leave "ab"
  // with the caret still at 2. Removals come before typed text, so they free room under the limit
  // in the same frame.
  if (input.GetKeyDown(Key::Backspace) && _caret > 0) characters.erase(--_caret, 1);
  if (input.GetKeyDown(Key::Delete) && _caret < static_cast<int>(characters.size())) characters.erase(_caret, 1);
  if (input.GetKeyDown(Key::Left)) _caret = std::max(0, _caret - 1);
  if (input.GetKeyDown(Key::Right)) _caret = std::min(static_cast<int>(characters.size()), _caret + 1);
  if (input.GetKeyDown(Key::Home)) _caret = 0;
  if (input.GetKeyDown(Key::End)) _caret = static_cast<int>(characters.size());
  for (char32_t typed : DecodeUtf8(input.TypedText())) {
    if (typed < U' ' || typed == 0x7F) continue;  // one line: no newlines, tabs or other controls
    if (_characterLimit > 0 && characters.size() >= static_cast<std::size_t>(_characterLimit)) break;
    // The caret passes each inserted character, which keeps their order: "xy" typed at 1 in "ab"
    // gives "axyb" with the caret at 3.
    characters.insert(characters.begin() + _caret++, typed);
  }
  // Compares the result, not the keys, so deleting a character and retyping it in one frame raises
  // no event. The text is stored and shown before listeners hear of it.
  if (characters != before) {
    _text = EncodeUtf8(characters);
    Refresh();
    OnValueChanged.OnNext(_text);
  }
  if (characters != before || _caret != moved) _blink = 0;
  // For a frame that both types and submits, the order is OnValueChanged, OnSubmit, OnEndEdit.
  if (input.GetKeyDown(Key::Return)) {
    OnSubmit.OnNext(_text);
    DeactivateInputField();
  }
}

void InputField::Refresh() {
  if (auto* text = _textComponent.TryGet()) {
    text->SetWrap(false);
    text->SetText(_text);
  }
  if (auto* placeholder = _placeholder.TryGet()) placeholder->SetEnabled(_text.empty());
  if (auto* caret = _caretImage.TryGet()) caret->SetEnabled(_editing && IsActiveAndEnabled());
}

Image& InputField::Caret() {  // made on first use, under the text
  if (auto* caret = _caretImage.TryGet()) return *caret;
  // Needs a text component; PlaceCaret checks for one before calling.
  auto& object = _textComponent->Owner().CreateChild("Caret");
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  auto& image = object.AddComponent<Image>();
  image.SetColor(_caretColor);
  image.SetRaycastTarget(false);
  _caretImage = Ref<Image>(&image);
  return image;
}

void InputField::PlaceCaret() {
  auto* text = _textComponent.TryGet();
  if (!text) return;
  auto& caret = Caret();
  caret.SetEnabled(_blink < CaretBlinkPeriod / 2);
  const auto layout = text->Layout();
  const Engine::Rect area = text->Rect().LocalRect();
  const float height = text->FontSize() * 1.2f;
  float x = area.x, baseline = area.y + (area.height - height) / 2;
  if (!layout.glyphs.empty()) {
    // The caret indexes the glyphs directly, which relies on one glyph per character. Past the
    // last glyph, it stands at that glyph's pen plus its advance.
    const auto& last = layout.glyphs.back();
    x = _caret < static_cast<int>(layout.glyphs.size()) ? layout.glyphs[_caret].pen.x
                                                        : last.pen.x + last.metrics.advance;
    // At font size 40 the bar is 48 tall and runs from 10 below the pen to 38 above it.
    baseline = last.pen.y - text->FontSize() * 0.25f;
  } else {
    // With no glyphs to measure, the alignment's column decides: 0 is the left edge, 1 the middle,
    // 2 the right edge.
    const int column = static_cast<int>(text->Alignment()) % 3;
    x = column == 0 ? area.x : column == 1 ? area.x + area.width / 2 : area.x + area.width;
  }
  // The caret is a child of the text: from the text's own space (pivot at the origin) to the child's anchor at the
  // text's bottom-left corner.
  auto& rect = caret.Rect();
  rect.SetSizeDelta({_caretWidth, height});
  // A bottom-centre pivot makes the bar straddle x. With the area starting at -100, an x of -40
  // becomes 60 from the corner.
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition(Vector2(x, baseline) - Vector2(area.x, area.y));
}

}  // namespace Engine
