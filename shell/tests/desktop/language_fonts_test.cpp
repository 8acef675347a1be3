// The interface languages in the real window on a machine with only the fonts tools/setup.sh
// installs: the first-start language chooser, once per language, with every character of that
// language drawn from a real glyph. A character no font holds is drawn as the missing-glyph box;
// the test draws one such box beside the language's characters and checks that none of them
// looks like it (or is blank).
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "screen.hpp"
#include "stand_in.hpp"
#include "webdriver.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;

struct LanguageProbe {
    const char* code;
    // Characters beyond the tagline: the letters the tagline lacks but the language needs.
    const char* extra;
};

constexpr LanguageProbe kLanguages[] = {
    {"ja", "日本語にほんごカタ"}, {"en", "Path"},    {"ru", "ЖЯЁщ"},   {"vi", "ếệđươỹ"},
    {"zh", "简体中文职业维护"},   {"ne", "नेपालीक्ष"}, {"uz", "Oʻgʻo‘"},
};

// A character that no font on the machine or in the client holds (plane 16, private use).
constexpr const char* kNoGlyph = "\U0010FFFD";

// Lays a white probe strip over the page: one fixed-size cell per distinct character of the
// tagline and the extra letters, in the page's own font stack and the language's `lang`, and a
// last cell with the no-glyph character. Answers the cells' rectangles in device pixels.
constexpr const char* kProbeScript = R"JS(
const [lang, extra, noGlyph, done] = arguments;
const tagline = document.querySelector('[data-testid="language-tagline"]');
const text = (tagline ? tagline.textContent.replace(/^T — /, '') : '') + extra;
const chars = [...new Set([...text].filter((c) => c.trim() && !/[\u0900-\u0903\u093a-\u094f\u0962\u0963]/.test(c)))];
document.getElementById('glyph-probe')?.remove();
document.getElementById('glyph-probe-marker')?.remove();
const mark = document.createElement('div');
mark.id = 'glyph-probe-marker';
mark.style.cssText = 'position:fixed;left:0;top:0;width:6px;height:6px;background:#ff00ff;z-index:2147483647';
document.body.appendChild(mark);
const strip = document.createElement('div');
strip.id = 'glyph-probe';
strip.lang = lang;
strip.style.cssText = 'position:fixed;left:0;bottom:0;right:0;z-index:2147483647;background:#fff;color:#000;' +
  'display:flex;flex-wrap:wrap;padding:8px;font-size:30px;line-height:44px';
for (const c of [...chars, noGlyph]) {
  const cell = document.createElement('span');
  cell.textContent = c;
  cell.style.cssText = 'display:inline-block;width:48px;height:44px;text-align:center;overflow:hidden';
  strip.appendChild(cell);
}
document.body.appendChild(strip);
document.fonts.ready.then(() => requestAnimationFrame(() => requestAnimationFrame(() => {
  const ratio = window.devicePixelRatio || 1;
  done([...strip.children].map((cell) => {
    const r = cell.getBoundingClientRect();
    return { ch: cell.textContent, x: Math.round(r.left * ratio), y: Math.round(r.top * ratio),
             w: Math.round(r.width * ratio), h: Math.round(r.height * ratio) };
  }));
})));
)JS";

bool marker(const guchar* p) {
    return p[0] >= 250 && p[1] <= 5 && p[2] >= 250;
}

// Where the page's top-left corner is on the screen: the probe's magenta marker sits there.
std::optional<std::pair<int, int>> page_origin(GdkPixbuf* shot) {
    const int width = gdk_pixbuf_get_width(shot);
    const int height = gdk_pixbuf_get_height(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* pixels = gdk_pixbuf_read_pixels(shot);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (marker(pixels + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * channels))
                return std::pair{x, y};
        }
    }
    return std::nullopt;
}

bool same_pixels(GdkPixbuf* a, GdkPixbuf* b) {
    if (a == nullptr || b == nullptr) return false;
    guint size_a = 0;
    guint size_b = 0;
    const guchar* pa = gdk_pixbuf_get_pixels_with_length(a, &size_a);
    const guchar* pb = gdk_pixbuf_get_pixels_with_length(b, &size_b);
    return size_a == size_b && std::memcmp(pa, pb, size_a) == 0;
}

// The screen once the page has drawn the probe: its marker is showing and two grabs in a row
// are the same (the window paints a moment after the page has laid out).
GObjectPtr<GdkPixbuf> settled_probe_screen() {
    GObjectPtr<GdkPixbuf> previous;
    GObjectPtr<GdkPixbuf> settled;
    wait_until(
        [&] {
            auto shot = grab_screen();
            if (!shot || !page_origin(shot.get())) return false;
            if (same_pixels(shot.get(), previous.get())) {
                settled = std::move(shot);
                return true;
            }
            previous = std::move(shot);
            return false;
        },
        seconds(15));
    return settled;
}

// The cell's ink: one flag per pixel, set where the pixel is dark.
std::vector<bool> ink(GdkPixbuf* shot, std::pair<int, int> origin, const Json& cell) {
    const int x0 = origin.first + cell["x"].get<int>();
    const int y0 = origin.second + cell["y"].get<int>();
    const int w = cell["w"].get<int>();
    const int h = cell["h"].get<int>();
    const int width = gdk_pixbuf_get_width(shot);
    const int height = gdk_pixbuf_get_height(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* pixels = gdk_pixbuf_read_pixels(shot);
    std::vector<bool> mask(static_cast<std::size_t>(w) * h, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x0 + x < 0 || y0 + y < 0 || x0 + x >= width || y0 + y >= height) continue;
            const guchar* p =
                pixels + static_cast<std::ptrdiff_t>(y0 + y) * stride + static_cast<std::ptrdiff_t>(x0 + x) * channels;
            mask[static_cast<std::size_t>(y) * w + x] = (p[0] + p[1] + p[2]) < 3 * 140;
        }
    }
    return mask;
}

std::int64_t count(const std::vector<bool>& mask) {
    std::int64_t n = 0;
    for (const bool on : mask) n += on ? 1 : 0;
    return n;
}

std::int64_t differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    std::int64_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n + static_cast<std::int64_t>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// Whether the machine itself has a font for `text` (then a missing embedded face would not show).
bool machine_has_font_for(const std::string& text) {
    std::ostringstream hex;
    hex << std::hex << g_utf8_get_char(text.c_str());
    return !run_command("fc-list ':charset=" + hex.str() + "' family").empty();
}

class LanguageFonts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display";
        auto started_server = StandIn::start();
        ASSERT_TRUE(started_server.ok()) << started_server.error();
        server = std::move(started_server).value();
        auto started = WebDriver::start(environment_with(home.variables()));
        ASSERT_TRUE(started.ok()) << started.error();
        driver = std::move(started).value();
        ASSERT_TRUE(driver->new_session(std::string(TENVO_EXECUTABLE)).ok());
    }

    // Opens the start page with `?lang=`: with no language stored yet, the chooser shows, with
    // that language highlighted.
    bool open_chooser(const std::string& lang) {
        if (!driver->execute("window.__previousPage = true; return true;").ok()) return false;
        if (!driver->execute("location.search = '?lang=' + arguments[0]; return true;", Json::array({lang})).ok())
            return false;
        return wait_until(
            [&] {
                const auto ready = driver->execute(
                    "return !window.__previousPage && document.documentElement.lang === arguments[0] &&"
                    " !!document.querySelector('[data-testid=\"language-chooser\"] "
                    "[aria-pressed=\"true\"][data-lang=\"' +"
                    " arguments[0] + '\"]')",
                    Json::array({lang}));
                return ready.ok() && ready.value() == true;
            },
            seconds(40));
    }

    StandIn* stand_in() { return server.get(); }

    ScratchHome home;
    std::unique_ptr<StandIn> server;
    std::unique_ptr<WebDriver> driver;
};

TEST_F(LanguageFonts, EveryLanguageOnTheChooserDrawsRealGlyphs) {
    ASSERT_TRUE(open_chooser("ja")) << "the language chooser never showed";
    // Seven white cards on the chooser's background, once the window has painted them.
    const auto white = [](Rgb p) { return p.r >= 250 && p.g >= 250 && p.b >= 250; };
    GObjectPtr<GdkPixbuf> first;
    const bool painted = wait_until(
        [&] {
            first = grab_screen();
            return first && count_pixels(first.get(), white) > 40'000;
        },
        seconds(15));
    ASSERT_TRUE(first);
    save_png(first.get(), TENVO_ARTIFACTS "/language-chooser.png");
    EXPECT_TRUE(painted) << "the chooser's cards never showed";

    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(open_chooser(language.code)) << "the chooser did not show in " << language.code;
        const auto cells = driver->execute_async(kProbeScript, Json::array({language.code, language.extra, kNoGlyph}));
        ASSERT_TRUE(cells.ok()) << cells.error();
        ASSERT_TRUE(cells.value().is_array() && cells.value().size() > 2) << cells.value().dump();
        const auto shot = settled_probe_screen();
        ASSERT_TRUE(shot) << "the probe never showed on the screen";
        save_png(shot.get(), std::string(TENVO_ARTIFACTS "/language-") + language.code + ".png");
        const auto origin = page_origin(shot.get());
        ASSERT_TRUE(origin) << "the probe's marker is not on the screen";

        const auto& all = cells.value();
        const auto box = ink(shot.get(), *origin, all.back());
        // The reference box must itself be visible, or the comparison proves nothing.
        ASSERT_GT(count(box), 40) << "no missing-glyph box drawn for the reference character";
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            const auto& cell = all[i];
            const auto glyph = ink(shot.get(), *origin, cell);
            const auto ch = cell["ch"].get<std::string>();
            EXPECT_GT(count(glyph), 8) << "'" << ch << "' drew nothing";
            EXPECT_GT(differing(glyph, box), count(box) / 4) << "'" << ch << "' drew the missing-glyph box";
        }
    }
}

// The check above would catch a missing face: a Japanese character in a stack without the
// embedded Japanese face draws the box (on a machine with no Japanese font of its own).
TEST_F(LanguageFonts, ACharacterWithoutItsFaceDrawsTheBox) {
    if (machine_has_font_for("日")) GTEST_SKIP() << "this machine has a Japanese font of its own";
    ASSERT_TRUE(open_chooser("ja"));
    const auto cells = driver->execute_async(kProbeScript, Json::array({"ja", "日", kNoGlyph}));
    ASSERT_TRUE(cells.ok()) << cells.error();
    // Draw the same cells again with only the Latin face.
    ASSERT_TRUE(
        driver->execute("document.getElementById('glyph-probe').style.fontFamily = \"'Tenvo Latin'\"; return true;")
            .ok());
    const auto done = driver->execute_async(
        "const done = arguments[0]; document.fonts.ready.then(() => requestAnimationFrame(() => "
        "requestAnimationFrame(() => done(true))));");
    ASSERT_TRUE(done.ok()) << done.error();
    const auto shot = settled_probe_screen();
    ASSERT_TRUE(shot) << "the probe never showed on the screen";
    const auto origin = page_origin(shot.get());
    ASSERT_TRUE(origin) << "the probe's marker is not on the screen";
    const auto& all = cells.value();
    const auto box = ink(shot.get(), *origin, all.back());
    ASSERT_GT(count(box), 40);
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i]["ch"] != "日") continue;
        EXPECT_LE(differing(ink(shot.get(), *origin, all[i]), box), count(box) / 4)
            << "日 still drew a glyph without its face";
    }
}

}  // namespace
}  // namespace tenvo::desktop_test
