/*
 * Ties the words used in templates to C++ members and enumerators. Each Describe gives a
 * TypeBuilder pairs of a field name and a pointer to member, and can name a base type whose fields
 * are listed once. RegisterTypes then fills one TypeRegistry in stages: the asset and animation
 * types, the enum tables, the layer names and finally the types under their "Engine." names. The
 * quoted strings are the contract with existing templates, while the C++ members behind them can
 * be renamed freely.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/assets/RegisterAssetTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ShaderVariantCollection.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldText.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/LayerTable.h"
#include "engine/services/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

// The field lists of engine types whose headers stay free of the asset module. Field names are what a designer
// writes in a template.

void Camera::Describe(TypeBuilder<Camera>& type) {
  // Being a member of Camera, this function can take the address of fields that outside code
  // cannot reach. Several keys differ from their members: clearFlags is stored in _clear,
  // nearClipPlane in _near and allowHDR in _allowHdr, so search by the pointer and not by the key.
  type.Field("enabled", &Camera::_enabled)
      .Field("main", &Camera::_main)
      .Field("orthographicSize", &Camera::_orthographicSize)
      .Field("depth", &Camera::_depth)
      .Field("cullingMask", &Camera::_cullingMask)
      .Field("clearFlags", &Camera::_clear)
      .Field("backgroundColor", &Camera::_background)
      .Field("nearClipPlane", &Camera::_near)
      .Field("farClipPlane", &Camera::_far)
      .Field("viewport", &Camera::_viewport)
      .Field("useOcclusionCulling", &Camera::_useOcclusionCulling)
      .Field("allowHDR", &Camera::_allowHdr);
}

// These two fields are listed once for the sprite, text and mesh renderers below, which each name
// Renderer as their base.
void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("enabled", &Renderer::_enabled).Field("sortingOrder", &Renderer::_sortingOrder);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  // Only the sprite's own fields follow, since enabled and sortingOrder belong to the base. The
  // key sprite is stored in _art.
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::_art)
      .Field("color", &SpriteRenderer::_color)
      .Field("flipX", &SpriteRenderer::_flipX)
      .Field("flipY", &SpriteRenderer::_flipY)
      .Field("blend", &SpriteRenderer::_blend);
}

void WorldText::Describe(TypeBuilder<WorldText>& type) {
  // Font size and alignment sit directly on this component, unlike the UI Text below, which keeps
  // them in a nested settings record.
  type.Base<Renderer>()
      .Field("text", &WorldText::_text)
      .Field("fontSize", &WorldText::_fontSize)
      .Field("color", &WorldText::_color)
      .Field("alignment", &WorldText::_alignment);
}

void Material::Describe(TypeBuilder<Material>& type) {
  // The keys color and colors are separate fields one letter apart: the first is stored in _color,
  // the second in _colors.
  type.Field("name", &Material::_name)
      .Field("color", &Material::_color)
      .Field("emission", &Material::_emission)
      .Field("floats", &Material::_floats)
      .Field("colors", &Material::_colors);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  // The shadow keys drop the "s" of their members: castShadows is stored in _castsShadows and
  // receiveShadows in _receivesShadows.
  type.Base<Renderer>()
      .Field("shape", &MeshRenderer::_shape)
      .Field("materials", &MeshRenderer::_materials)
      .Field("castShadows", &MeshRenderer::_castsShadows)
      .Field("receiveShadows", &MeshRenderer::_receivesShadows);
}

void Light::Describe(TypeBuilder<Light>& type) {
  // Light names no base here, so it has to list enabled for itself. It has no sortingOrder, which
  // belongs to the renderers.
  type.Field("enabled", &Light::_enabled)
      .Field("color", &Light::_color)
      .Field("intensity", &Light::_intensity)
      .Field("bounceIntensity", &Light::_bounceIntensity)
      .Field("shadows", &Light::_shadows)
      .Field("shadowStrength", &Light::_shadowStrength);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  // The list covers which clip is used and how it sounds; it has no key for enabled, unlike Camera
  // or Light.
  type.Field("clip", &AudioSource::_clip)
      .Field("volume", &AudioSource::_volume)
      .Field("loop", &AudioSource::_loop)
      .Field("mute", &AudioSource::_mute);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
  // Shared by the box and circle colliders, which add just their own dimensions. A field meant for
  // both shapes belongs here.
  type.Field("offset", &Collider::_offset).Field("isTrigger", &Collider::_isTrigger);
}
// A box adds its size to the offset and isTrigger of Collider.
void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::_size); }
void CircleCollider::Describe(TypeBuilder<CircleCollider>& type) {
  // A circle adds one radius where the box has a size.
  type.Base<Collider>().Field("radius", &CircleCollider::_radius);
}

void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type) {
  using P = ParticleSettings;
  // The record's members are named without an underscore and match their keys exactly. Speed,
  // lifetime, size and rotation speed are each given as a separate minimum and maximum, so a
  // template that wants one fixed value writes the same number under both keys.
  type.Field("duration", &P::duration)
      .Field("loop", &P::loop)
      .Field("playOnEnable", &P::playOnEnable)
      .Field("unscaledTime", &P::unscaledTime)
      .Field("maxParticles", &P::maxParticles)
      .Field("burst", &P::burst)
      .Field("rate", &P::rate)
      .Field("radius", &P::radius)
      .Field("direction", &P::direction)
      .Field("spread", &P::spread)
      .Field("minSpeed", &P::minSpeed)
      .Field("maxSpeed", &P::maxSpeed)
      .Field("minLifetime", &P::minLifetime)
      .Field("maxLifetime", &P::maxLifetime)
      .Field("gravity", &P::gravity)
      .Field("minSize", &P::minSize)
      .Field("maxSize", &P::maxSize)
      .Field("minRotationSpeed", &P::minRotationSpeed)
      .Field("maxRotationSpeed", &P::maxRotationSpeed)
      .Field("startColor", &P::startColor)
      .Field("endColor", &P::endColor)
      .Field("sizeOverLife", &P::sizeOverLife)
      .Field("blend", &P::blend);
}
// The component has a single key, so the particle values are nested one level down: a template
// writes rate inside settings, not beside it.
void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& type) { type.Field("settings", &ParticleEffect::_settings); }

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  // These are the stored inputs of the layout. No resulting rectangle is among them, so a template
  // describes a position and size through anchors, pivot and offsets.
  type.Field("anchorMin", &RectTransform::_anchorMin)
      .Field("anchorMax", &RectTransform::_anchorMax)
      .Field("pivot", &RectTransform::_pivot)
      .Field("anchoredPosition", &RectTransform::_anchoredPosition)
      .Field("sizeDelta", &RectTransform::_sizeDelta);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  // This sortingOrder is the canvas's own field and has nothing to do with the one in Renderer, as
  // Canvas names no base here.
  type.Field("sortingOrder", &Canvas::_sortingOrder)
      .Field("overrideSorting", &Canvas::_overrideSorting)
      .Field("additionalShaderChannels", &Canvas::_additionalShaderChannels);
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
  // Two keys are longer than their members: uiScaleMode is stored in _mode and matchWidthOrHeight
  // in _match.
  type.Field("uiScaleMode", &CanvasScaler::_mode)
      .Field("scaleFactor", &CanvasScaler::_scaleFactor)
      .Field("referenceResolution", &CanvasScaler::_referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::_match);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  // The four keys match their members apart from the leading underscore, and none of them switches
  // the component itself on or off.
  type.Field("alpha", &CanvasGroup::_alpha)
      .Field("interactable", &CanvasGroup::_interactable)
      .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  // Image and Text both name Graphic as their base, so a key added here concerns both of them.
  type.Field("color", &Graphic::_color)
      .Field("raycastTarget", &Graphic::_raycastTarget)
      .Field("material", &Graphic::_material);
}

void Image::Describe(TypeBuilder<Image>& type) {
  // The member _type is reached through the key imageType. The colour, raycast flag and material
  // are not repeated because Graphic lists them.
  type.Base<Graphic>()
      .Field("sprite", &Image::_sprite)
      .Field("imageType", &Image::_type)
      .Field("fillMethod", &Image::_fillMethod)
      .Field("fillAmount", &Image::_fillAmount)
      .Field("border", &Image::_border);
}

void TextSettings::Describe(TypeBuilder<TextSettings>& type) {
  // Beyond the plain fields this record has a check that receives both the filled settings and the
  // JSON they came from, so a bad size can be reported against its key.
  type.Field("fontSize", &TextSettings::fontSize)
      .Field("alignment", &TextSettings::alignment)
      .Field("wrap", &TextSettings::wrap)
      .Field("lineSpacing", &TextSettings::lineSpacing)
      .Field("bestFit", &TextSettings::bestFit)
      .Field("minSize", &TextSettings::minSize)
      .Field("maxSize", &TextSettings::maxSize)
      .Check([](TextSettings& settings, const JsonView& json) {
        // Best fit tries each whole size from the largest down.
        RequireIntRange(json, "minSize", settings.minSize);
        // The search starts at this size and ends at minSize, so both ends have to fit an int
        // before they are stepped through as whole numbers.
        RequireIntRange(json, "maxSize", settings.maxSize);
      });
}

void Text::Describe(TypeBuilder<Text>& type) {
  // The string is a direct field, while the size, alignment and wrapping go inside settings. For
  // example, fontSize is written under settings and text beside it.
  type.Base<Graphic>().Field("text", &Text::_text).Field("settings", &Text::_settings);
}

void Mask::Describe(TypeBuilder<Mask>& type) {
  // Mask does not name Graphic as a base, so it has no color key and lists its own enabled.
  type.Field("showMaskGraphic", &Mask::_showMaskGraphic).Field("enabled", &Mask::_enabled);
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
  // The effect has its own colour, distance and enabled flag; useGraphicAlpha is a separate switch
  // and not part of the colour.
  type.Field("effectColor", &Shadow::_effectColor)
      .Field("effectDistance", &Shadow::_effectDistance)
      .Field("useGraphicAlpha", &Shadow::_useGraphicAlpha)
      .Field("enabled", &Shadow::_enabled);
}

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
  // The four state colours gain the suffix Color in templates, as in pressedColor for pressed,
  // while the last two keys equal their members.
  type.Field("normalColor", &ColorBlock::normal)
      .Field("highlightedColor", &ColorBlock::highlighted)
      .Field("pressedColor", &ColorBlock::pressed)
      .Field("disabledColor", &ColorBlock::disabled)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
}

// A new component needs a field list and an Add line here; a new enum used by its fields needs a
// table as well. Names have to stay unchanged once templates use them.
void RegisterTypes(TypeRegistry& registry) {
  // These two modules keep their own lists and run first, so their types are already registered
  // when the entries below are made.
  RegisterAssetTypes(registry);
  RegisterAnimationTypes(registry);

  // Each table pairs the text of a template with an enumerator. C++ offers no names at run time,
  // so an enumerator added to the enum stays unknown here until it gets a row of its own.
  registry.Enum<BlendMode>(
      {{"Opaque", BlendMode::Opaque}, {"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}});
  registry.Enum<MeshShape>({{"Box", MeshShape::Box}, {"Quad", MeshShape::Quad}});
  // The row order carries no meaning, since each text is paired explicitly with its value.
  registry.Enum<ClearFlags>({{"Nothing", ClearFlags::Nothing},
                             {"DepthOnly", ClearFlags::DepthOnly},
                             {"SolidColor", ClearFlags::SolidColor},
                             {"Sky", ClearFlags::Sky}});
  registry.Enum<LightShadows>(
      {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
  // The enum is registered by its C++ type and not by the field that uses it, which is why the key
  // uiScaleMode does not appear.
  registry.Enum<ScaleMode>(
      {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  registry.Enum<ImageType>(
      {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
  registry.Enum<FillMethod>({{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}});
  // The nine names combine three rows with three columns, so MiddleRight is the middle row aligned
  // to the right.
  registry.Enum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                             {"UpperCenter", TextAnchor::UpperCenter},
                             {"UpperRight", TextAnchor::UpperRight},
                             {"MiddleLeft", TextAnchor::MiddleLeft},
                             {"MiddleCenter", TextAnchor::MiddleCenter},
                             {"MiddleRight", TextAnchor::MiddleRight},
                             {"LowerLeft", TextAnchor::LowerLeft},
                             {"LowerCenter", TextAnchor::LowerCenter},
                             {"LowerRight", TextAnchor::LowerRight}});
  // Each name gives start and end in that order, so BottomToTop and TopToBottom are distinct
  // values and not two spellings of one.
  registry.Enum<ScrollbarDirection>({{"LeftToRight", ScrollbarDirection::LeftToRight},
                                     {"RightToLeft", ScrollbarDirection::RightToLeft},
                                     {"BottomToTop", ScrollbarDirection::BottomToTop},
                                     {"TopToBottom", ScrollbarDirection::TopToBottom}});
  registry.Enum<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                               {"Elastic", MovementType::Elastic},
                               {"Clamped", MovementType::Clamped}});
  // UpperLeft and the other corner names also occur in TextAnchor. The tables are registered per
  // enum type, so the same text stands for a different enumerator in each.
  registry.Enum<GridCorner>({{"UpperLeft", GridCorner::UpperLeft},
                             {"UpperRight", GridCorner::UpperRight},
                             {"LowerLeft", GridCorner::LowerLeft},
                             {"LowerRight", GridCorner::LowerRight}});
  registry.Enum<GridAxis>({{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  // Flexible is the value without a fixed count; the other two say whether columns or rows are
  // fixed.
  registry.Enum<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                 {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                 {"FixedRowCount", GridConstraint::FixedRowCount}});

  // The table is built with its defaults, so only the names it holds from construction are
  // registered, not names given to some other table later.
  const LayerTable layers;
  // Layers are numbered 0 to 31. One without a name is skipped but keeps its number: if 3 is
  // unnamed and 4 is named, the latter is still registered as 4.
  for (int layer = 0; layer < 32; ++layer)
    if (const auto& name = layers.LayerToName(layer); !name.empty()) registry.AddLayer(name, layer);

  // Plain records.
  registry.Add<Material>("Engine.Material");
  // The record is registered under its own name as well as being the type of a ParticleEffect's
  // settings.
  registry.Add<ParticleSettings>("Engine.ParticleSettings");
  registry.Add<TextSettings>("Engine.TextSettings");
  registry.Add<ColorBlock>("Engine.ColorBlock");
  registry.Add<ShaderVariants>("Engine.ShaderVariants");
  registry.Add<ShaderVariantCollection>("Engine.ShaderVariantCollection");
  registry.Add<RectOffset>("Engine.RectOffset");
  // UiMaterial gets its two fields right here, chained onto the registration, instead of through a
  // Describe in this list of functions.
  registry.Add<UiMaterial>("Engine.UiMaterial").Field("name", &UiMaterial::name).Field("floats", &UiMaterial::floats);

  // The world.
  registry.Add<Camera>("Engine.Camera");
  // The common base has an entry of its own, next to the three renderers that refer to it.
  registry.Add<Renderer>("Engine.Renderer");
  registry.Add<SpriteRenderer>("Engine.SpriteRenderer");
  registry.Add<WorldText>("Engine.WorldText");
  registry.Add<MeshRenderer>("Engine.MeshRenderer");
  registry.Add<Light>("Engine.Light");
  registry.Add<AudioSource>("Engine.AudioSource");
  // Registered beside its two shapes for the same reason as Renderer: both refer to it as their
  // base.
  registry.Add<Collider>("Engine.Collider");
  registry.Add<BoxCollider>("Engine.BoxCollider");
  registry.Add<CircleCollider>("Engine.CircleCollider");
  registry.Add<ParticleEffect>("Engine.ParticleEffect");

  // The UI.
  registry.Add<RectTransform>("Engine.RectTransform");
  registry.Add<Canvas>("Engine.Canvas");
  registry.Add<CanvasScaler>("Engine.CanvasScaler");
  registry.Add<GraphicRaycaster>("Engine.GraphicRaycaster");
  registry.Add<CanvasGroup>("Engine.CanvasGroup");
  // The base of Image and Text, entered just before them.
  registry.Add<Graphic>("Engine.Graphic");
  registry.Add<Image>("Engine.Image");
  registry.Add<Text>("Engine.Text");
  registry.Add<Mask>("Engine.Mask");
  registry.Add<Shadow>("Engine.Shadow");
  registry.Add<Selectable>("Engine.Selectable");
  // Button's base is declared at this point, so a Button is linked to Selectable by this chained
  // call and loses that link if the line is reduced to a plain Add.
  registry.Add<Button>("Engine.Button").Base<Selectable>();
  registry.Add<Toggle>("Engine.Toggle");
  registry.Add<Scrollbar>("Engine.Scrollbar");
  registry.Add<ScrollRect>("Engine.ScrollRect");
  registry.Add<ScrollSnap>("Engine.ScrollSnap");
  registry.Add<InputField>("Engine.InputField");
  registry.Add<EventTrigger>("Engine.EventTrigger");
  registry.Add<LayoutGroup>("Engine.LayoutGroup");
  registry.Add<HorizontalOrVerticalLayoutGroup>("Engine.HorizontalOrVerticalLayoutGroup");
  // The horizontal and vertical groups add no fields at this point; each one is only linked to the
  // base they share, so a common field belongs to that base.
  registry.Add<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
  registry.Add<VerticalLayoutGroup>("Engine.VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
  // Unlike the two groups above, the grid gets no base in this call.
  registry.Add<GridLayoutGroup>("Engine.GridLayoutGroup");
  registry.Add<LayoutElement>("Engine.LayoutElement");
}

}  // namespace Engine
