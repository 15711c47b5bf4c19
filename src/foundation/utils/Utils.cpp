/*
 * Implements stateless helpers that mostly turn plain arguments into a result, with a few reaching
 * for the current application's preferences or the screen. Text parsing goes through one
 * locale-independent number parser, shared by StringToFloat and the timestamp conversion. The time
 * functions count in ticks from year 1 and shift by the Unix epoch. The UI functions derive a
 * virtual canvas size from the pixel size and scale input positions by it.
 */
#include "foundation/utils/Utils.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <regex>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Screen.h"
#include "engine/services/PreferencesStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kestrine::Common::Misc {

namespace {
// One tick is 100 nanoseconds, so a millisecond holds 10,000 of them.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 counted from year 1
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // the last tick of year 9999
}  // namespace

// The argument is only validated; each valid layer gets the same mask.
Engine::LayerMask Utils::GetPhysicsLayerMask(int currentLayer) {
  if (currentLayer < 0 || currentLayer >= 32)
    throw std::out_of_range("Layer numbers must be between 0 and 31, not " + std::to_string(currentLayer));
  return Engine::LayerMask::Everything();
}

void Utils::ChangeRenderMode(Engine::Material& standardShaderMaterial, BlendMode blendMode) {
  // One row per mode is filled in first and applied afterwards, so each mode sets the same
  // properties and nothing from the previous mode lingers.
  struct Settings {
    int srcBlend, dstBlend, zWrite;
    bool alphaTest, alphaBlend, alphaPremultiply;
    Engine::BlendMode drawn;
    int renderQueue;
  };
  // Blend factors: 0 zero, 1 one, 5 source alpha, 10 one minus source alpha. The engine draws premultiplied colours
  // with its alpha blend. An opaque material's own queue is the opaque one.
  Settings settings;
  switch (blendMode) {
    case BlendMode::Opaque:
      settings = {1, 0, 1, false, false, false, Engine::BlendMode::Opaque, Engine::Material::OpaqueQueue};
      break;
    case BlendMode::Cutout:
      // Depth is still written and nothing is blended, since alpha testing keeps or drops whole
      // pixels; the queue differs from the opaque one.
      settings = {1, 0, 1, true, false, false, Engine::BlendMode::Opaque, 2450};
      break;
    case BlendMode::Fade:
      // Fade multiplies the source colour by its alpha while blending, so the whole surface fades
      // out. Transparent below uses factor one because its colour is already premultiplied.
      settings = {5, 10, 0, false, true, false, Engine::BlendMode::Alpha, 3000};
      break;
    case BlendMode::Transparent:
      settings = {1, 10, 0, false, false, true, Engine::BlendMode::Alpha, 3000};
      break;
    default:
      // Leaves before the material is touched, so `settings` is never read unset.
      return;
  }
  auto& material = standardShaderMaterial;
  material.SetFloat("_SrcBlend", static_cast<float>(settings.srcBlend));
  material.SetFloat("_DstBlend", static_cast<float>(settings.dstBlend));
  material.SetFloat("_ZWrite", static_cast<float>(settings.zWrite));
  // Switches keywords off as well as on; otherwise going from Cutout to Fade would leave the alpha
  // test enabled.
  auto keyword = [&](const char* name, bool on) { on ? material.EnableKeyword(name) : material.DisableKeyword(name); };
  keyword("_ALPHATEST_ON", settings.alphaTest);
  keyword("_ALPHABLEND_ON", settings.alphaBlend);
  keyword("_ALPHAPREMULTIPLY_ON", settings.alphaPremultiply);
  material.SetBlend(settings.drawn);
  material.SetRenderQueue(settings.renderQueue);
}

namespace {

[[noreturn]] void ThrowFormatError() { throw std::invalid_argument("Input string was not in a correct format."); }

/// The whole text as a number in the culture-independent form, whatever the machine's locale: blanks around it, a
/// sign before or after it or parentheses around a negative one, a decimal point and an exponent. Hexadecimal and
/// words ("inf", "nan") are format errors, and so is anything left over.
template <class T>
T ParseInvariantNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  // Parentheses mean negative: "(5)" becomes -5. A sign is looked for only when there are none,
  // and a trailing one counts too, so "5-" is also -5.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    negative = true;
    text = text.substr(1, text.size() - 2);
  } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
    negative = text.back() == '-';
    text.remove_suffix(1);
  }
  // A digit or point must come first once the sign is gone. from_chars would accept a minus of its
  // own and words such as "inf", so this check is what rejects "--5", "(-5)" and "nan".
  if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) ThrowFormatError();
  T result{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::general);
  if (error == std::errc::result_out_of_range) throw std::out_of_range("Value was either too large or too small.");
  // from_chars stops at the first character it cannot use. "0x10" reads as 0 and stops at the x,
  // and the end check turns that into a format error.
  if (error != std::errc() || end != text.data() + text.size()) ThrowFormatError();
  return negative ? -result : result;
}

}  // namespace

float Utils::StringToFloat(std::string value) {
  // Each comma becomes a point, so "1,5" is 1.5. Grouped digits fail: "1,234.5" turns into
  // "1.234.5", whose second point is left over and throws.
  std::replace(value.begin(), value.end(), ',', '.');
  return ParseInvariantNumber<float>(value);
}

std::string Utils::FormatFloat(double value) {
  // Negative values of any size take this branch, so they get no suffix: -5000 gives "-5000". 12.5
  // stays "12.5", while 12.0 loses its ".0".
  if (value < 100) {
    auto text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
  }
  // Halves round away from zero.
  if (value < 1000) return fmt::format("{:.0f}", std::round(value));
  if (value < 1e6) return fmt::format("{:.0f}k", std::round(value / 1000));
  // Each entry covers values from its divisor up to the next entry's. The last one serves only as
  // an upper bound, so its null suffix is never printed. 2,500,000 falls under 1e6 and rounds 2.5
  // up to "3m".
  static const std::pair<double, const char*> suffixes[] = {{1e6, "m"},   {1e9, "b"},   {1e12, "tr"},   {1e15, "qa"},
                                                            {1e18, "qu"}, {1e21, "sp"}, {1e24, "ot"},   {1e27, "nn"},
                                                            {1e30, "dc"}, {1e33, "ud"}, {1e36, nullptr}};
  for (std::size_t i = 0; i + 1 < std::size(suffixes); ++i)
    if (value >= suffixes[i].first && value < suffixes[i + 1].first)
      return fmt::format("{:.0f}{}", std::round(value / suffixes[i].first), suffixes[i].second);
  // Reached by values of 1e36 and more, and by NaN, which fails each comparison above.
  return "";
}

// Strips ASCII letters and spaces, splits at the points and keeps the first two numbers; the third
// slot is always 0. "v1.12.3b" becomes {1, 12, 0}.
Utils::App::Version Utils::App::ParseVersion(const std::string& version) {
  std::string cleaned = std::regex_replace(version, std::regex("[A-Za-z ]"), "");
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    auto dot = cleaned.find('.', start);
    // On the last piece `dot` is npos, and substr cuts the oversized count down to the rest of the
    // text. Empty pieces are kept, so "1." has two parts and then fails in stoi.
    parts.push_back(cleaned.substr(start, dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2) throw std::out_of_range("Index was outside the bounds of the array.");
  auto parse = [](const std::string& part) {
    std::size_t used = 0;
    int number = std::stoi(part, &used);
    // stoi ignores whatever follows the digits, so the count of characters used is compared with
    // the part's length to refuse text like "1-2".
    if (used != part.size()) throw std::invalid_argument("Input string was not in a correct format.");
    return number;
  };
  return {parse(parts[0]), parse(parts[1]), 0};
}

bool Utils::App::IsVersionPlayable(const Version& neededVersion, const Version& appVersion) {
  return appVersion >= neededVersion;  // lexicographic: major first
}

bool Utils::App::GdprConsent() {
  auto* store = Engine::Application::Current().Find<Engine::PreferencesStore>();
  // A missing store or an answer never saved both count as no consent.
  return store && store->GetInt("GDPRConsent").value_or(0) == 1;
}

void Utils::App::SetGdprConsent(bool consent) {
  Engine::Application::Current().Get<Engine::PreferencesStore>().SetInt("GDPRConsent", consent ? 1 : 0);
}

// Distance over the x and z axes, with y ignored. It stays squared to avoid a square root, so
// callers must compare it with a squared length.
float Utils::Math::PlaneDistSquared(glm::vec3 a, glm::vec3 b) {
  return (a.z - b.z) * (a.z - b.z) + (b.x - a.x) * (b.x - a.x);
}
float Utils::Math::PlaneDistSquared2D(glm::vec3 a, glm::vec3 b) {
  return (a.y - b.y) * (a.y - b.y) + (b.x - a.x) * (b.x - a.x);
}
bool Utils::Math::IsPlaneDistCloser(glm::vec3 a, glm::vec3 b, float dist) {
  // The comparison is strict: offsets of 3 and 4 give 25, which is not closer than a distance of
  // 5. IsPlaneDistFarther is the exact negation, so it returns true at that distance.
  return PlaneDistSquared(a, b) < dist * dist;
}
bool Utils::Math::IsPlaneDistFarther(glm::vec3 a, glm::vec3 b, float dist) { return !IsPlaneDistCloser(a, b, dist); }

glm::vec2 Utils::Math::GetProjection(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
  glm::vec2 d = b - a;
  float length = d.x * d.x + d.y * d.y;
  // Coinciding end points define no direction, and the division below would be by zero.
  if (length == 0) return a;
  float along = (d.x * (point.x - a.x) + d.y * (point.y - a.y)) / length;
  // `along` is not limited to 0..1, so the result may lie beyond the segment. With a (0, 0), b (4,
  // 0) and point (6, 3), it is 24 / 16 = 1.5, giving (6, 0).
  return a + d * along;
}

// Maps linearly, then clamps to the target range: from 0..10 to 0..100, 5 gives 50 and 15 gives
// 100. It expects from1 to differ from to1, and from2 to be no greater than to2, because from2
// serves as the floor.
float Utils::Math::Remap(float val, float from1, float to1, float from2, float to2) {
  float result = from2 + (val - from1) / (to1 - from1) * (to2 - from2);
  if (result < from2) return from2;
  if (result > to2) return to2;
  return result;
}

glm::vec3 Utils::Math::Remap(glm::vec3 val, glm::vec3 from1, glm::vec3 to1, glm::vec3 from2, glm::vec3 to2) {
  return {Remap(val.x, from1.x, to1.x, from2.x, to2.x), Remap(val.y, from1.y, to1.y, from2.y, to2.y),
          Remap(val.z, from1.z, to1.z, from2.z, to2.z)};
}

bool Utils::String::DoesContainCyrillicSymbols(const std::string& text) {
  // Decodes UTF-8; А..я is U+0410..U+044F, Ё U+0401, ё U+0451.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    auto lead = static_cast<unsigned char>(text[i]);
    auto next = static_cast<unsigned char>(text[i + 1]);
    // Accepts only a two-byte sequence: a lead of form 110xxxxx and a continuation of form
    // 10xxxxxx. Moving on one byte at a time is enough, since a continuation byte never passes the
    // lead test.
    if ((lead & 0xE0) != 0xC0 || (next & 0xC0) != 0x80) continue;
    // Five bits of the lead and six of the next byte form the code point: D0 96 gives 0x416, which
    // lies in the range.
    unsigned code = ((lead & 0x1F) << 6) | (next & 0x3F);
    if ((code >= 0x410 && code <= 0x44F) || code == 0x401 || code == 0x451) return true;
  }
  return false;
}

std::string Utils::String::RandomString(int length) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937 random(std::random_device{}());
  // Both bounds of the distribution are inclusive, hence the minus one. A length of zero or less
  // returns an empty string.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string result;
  for (int i = 0; i < length; ++i) result += alphabet[pick(random)];
  return result;
}

double Utils::Time::SecondsNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  auto sinceEpoch = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // tm_gmtoff is the local zone's offset in seconds east of UTC, daylight saving included; adding
  // it turns the UTC count into local time.
  return static_cast<double>(UnixEpochTicks) / TicksPerSecond + sinceEpoch + static_cast<double>(local.tm_gmtoff);
}

double Utils::Time::ConvertDateTimeToUnixTimestamp(std::int64_t utcTicks) {
  // floor drops a started millisecond: 25,000 ticks after the epoch give 2. Before 1970 it rounds
  // towards the earlier one.
  return std::floor(static_cast<double>(utcTicks - UnixEpochTicks) / 10'000.0);
}

std::int64_t Utils::Time::UnixTimestampToDateTime(const std::string& timestamp) {
  // The text may hold a fraction or exponent; the cast below drops any part of a tick. "1000"
  // gives 10,000,000 ticks, one second after the epoch.
  double sinceEpoch = ParseInvariantNumber<double>(timestamp) * 10'000;
  // The bounds in floating point keep the conversion defined; the exact last tick is checked on the integer.
  auto outOfRange = [&] { return std::out_of_range("The timestamp " + timestamp + " lies outside years 1 to 9999."); };
  // Written as a negated range test so that a NaN would also be refused, not just values that are
  // too large or small.
  if (!(sinceEpoch >= -static_cast<double>(UnixEpochTicks) &&
        sinceEpoch <= static_cast<double>(MaxTicks - UnixEpochTicks)))
    throw outOfRange();
  std::int64_t ticks = UnixEpochTicks + static_cast<std::int64_t>(sinceEpoch);
  if (ticks < 0 || ticks > MaxTicks) throw outOfRange();
  return ticks;
}

glm::vec2 Utils::UI::UIScreenSize(int screenWidth, int screenHeight) {
  bool landscape = screenWidth >= screenHeight;  // a square screen counts as landscape
  double longSide = std::max(screenWidth, screenHeight), shortSide = std::min(screenWidth, screenHeight);
  double ratio = longSide / shortSide;
  double shortVirtual = 750, longVirtual = 750 * ratio;
  // From a ratio of 1.5 up the short side is fixed at 750: 1080 by 1920 gives (750, 1333). Below
  // that the long side is fixed at 1334 instead: 1000 by 1250 has ratio 1.25 and gives (1067,
  // 1334). Both pixel sizes must be positive.
  if (ratio < 1.5) {
    longVirtual = 1334;
    shortVirtual = 1334 / ratio;
  }
  auto even = [](double value) { return static_cast<float>(std::nearbyint(value)); };  // halves to even
  return landscape ? glm::vec2(even(longVirtual), even(shortVirtual))
                   : glm::vec2(even(shortVirtual), even(longVirtual));
}

glm::vec2 Utils::UI::UIScreenSize() { return UIScreenSize(Engine::Screen::Width(), Engine::Screen::Height()); }

glm::vec2 Utils::UI::InputToVirtualCoords(float x, float y) { return InputToVirtualCoords(glm::vec2(x, y)); }

glm::vec2 Utils::UI::InputToVirtualCoords(glm::vec2 input) {
  return InputToVirtualCoords(input, Engine::Screen::Width(), Engine::Screen::Height());
}

namespace {

float ScreenPixelsPerUnit(const Engine::RectTransform& rect) {
  auto* canvas = rect.RootCanvas();
  // Without a root canvas, one canvas unit is taken as one pixel.
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace

// A rectangle's own space has its pivot at the origin, so from's pivot is its origin, and the offsets of the pivot
// within the two rectangles are zero.
glm::vec2 Utils::UI::SwitchToRectTransform(const Engine::RectTransform& from, const Engine::RectTransform& to) {
  // Pixels are the common ground between two canvases that may scale differently. A canvas
  // coordinate of 100 at scale 2 is pixel 200, which is 50 units on a canvas of scale 4.
  glm::vec2 screen = glm::vec2(from.ToCanvas() * glm::vec4(0, 0, 0, 1)) * ScreenPixelsPerUnit(from);
  glm::vec2 toCanvas = screen / ScreenPixelsPerUnit(to);
  // The inverse matrix expresses the point relative to the pivot of `to`, so the result is an
  // offset to add to its present anchored position.
  glm::vec2 local = glm::vec2(glm::inverse(to.ToCanvas()) * glm::vec4(toCanvas, 0, 1));
  return to.AnchoredPosition() + local;
}

glm::vec2 Utils::UI::InputToVirtualCoords(glm::vec2 input, int screenWidth, int screenHeight) {
  auto size = UIScreenSize(screenWidth, screenHeight);
  // Scales each axis by its own share of the screen: x = 540 on a 1080 by 1920 screen becomes 750
  // * 540 / 1080 = 375.
  return {size.x * input.x / static_cast<float>(screenWidth), size.y * input.y / static_cast<float>(screenHeight)};
}

}  // namespace Kestrine::Common::Misc
