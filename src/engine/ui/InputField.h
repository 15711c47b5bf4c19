#pragma once
// A one-line text entry. A click gives it the keyboard (the event system's selected element); then typed text goes in
// at the caret, Backspace and Delete remove a character, Left, Right, Home and End move the caret, and Return ends
// the edit. A click elsewhere ends it too. The caret is a thin bar that blinks while it has the keyboard.
#include <string>

#include "engine/reactive/Subject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

template <class T>
class TypeBuilder;

class InputField final : public Selectable, public PointerClickHandler {
 public:
  static constexpr float CaretBlinkPeriod = 1.0f;  // unscaled seconds: half shown, half hidden

  static void Describe(TypeBuilder<InputField>& type);

  /// UTF-8.
  const std::string& GetText() const { return _text; }
  /// Replaces the text (cut to the character limit) and puts the caret at its end.
  void SetText(std::string text);
  /// Characters, not bytes; 0 for no limit.
  void SetCharacterLimit(int limit) { _characterLimit = limit; }
  Text* TextComponent() const { return _textComponent.TryGet(); }
  void SetTextComponent(Text* text) { _textComponent = Ref<Text>(text); }
  /// The caret's place, in characters from the start.
  int CaretPosition() const { return _caret; }
  bool IsFocused() const;
  void ActivateInputField();
  void DeactivateInputField();

  /// The text after each change by the player.
  Subject<std::string> OnValueChanged;
  /// The text when an edit ends, by Return or by losing the keyboard.
  Subject<std::string> OnEndEdit;
  /// The text when the player presses Return.
  Subject<std::string> OnSubmit;

  void OnPointerClick(PointerEventData& data) override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EveryFrame() override;

 private:
  void Edit();
  void EndEdit();
  void Refresh();
  void PlaceCaret();
  Image& Caret();

  std::string _text;
  int _characterLimit = 0;
  Ref<Text> _textComponent;
  Ref<Graphic> _placeholder;  // shown while the text is empty
  Color _caretColor{0.2f, 0.2f, 0.2f, 1};
  float _caretWidth = 3;
  Ref<Image> _caretImage;
  int _caret = 0;
  bool _editing = false;
  float _blink = 0;
};

}  // namespace Engine
