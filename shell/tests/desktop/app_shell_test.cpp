// The application frame in the real window, in every interface language and at two window
// sizes: past the language chooser and the role screen, through the five bottom tabs, and a
// listing share link whose detail the back button closes. Screenshots of each language and size
// go to the build's test logs.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "screen.hpp"
#include "stand_in.hpp"
#include "webdriver.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;

// One interface language, named by its code in the lang address parameter, and the texts that the
// first and fifth bottom-bar labels must show in it.
struct Language {
    const char* code;
    const char* home;     // the home tab's label
    const char* profile;  // the profile tab's label
};

constexpr Language kLanguages[] = {
    {"ja", "ホーム", "マイページ"}, {"uz", "Bosh sahifa", "Kabinet"}, {"en", "Home", "My page"},
    {"ru", "Главная", "Профиль"},   {"zh", "首页", "我的"},           {"vi", "Trang chủ", "Cá nhân"},
    {"ne", "गृहपृष्ठ", "मेरो पृष्ठ"},
};

struct WindowSize {
    int width;
    int height;
};

// Every language is checked at each of these window sizes, wide first and then narrow.
constexpr WindowSize kSizes[] = {{1280, 820}, {760, 720}};

class AppShellWindow : public ::testing::Test {
protected:
    // Each test gets a fresh application. GTK must find a display, the StandIn server starts, then
    // WebDriver starts with the scratch home's variables in its environment and opens a session on
    // TENVO_EXECUTABLE. Any failing step ends the test before it begins, and the screenshot folder
    // is made ready last.
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display";
        auto started_server = StandIn::start();
        ASSERT_TRUE(started_server.ok()) << started_server.error();
        server = std::move(started_server).value();
        auto started = WebDriver::start(environment_with(home.variables()));
        ASSERT_TRUE(started.ok()) << started.error();
        driver = std::move(started).value();
        ASSERT_TRUE(driver->new_session(std::string(TENVO_EXECUTABLE)).ok());
        std::filesystem::create_directories(kShots);
    }

    // Polls the script until it returns JSON true or the timeout passes, 30 seconds unless one is
    // given. A script error counts as not yet, so a page that is still loading does not end the
    // wait early.
    bool holds(const std::string& script, const Json& args = Json::array(), seconds timeout = seconds(30)) {
        return wait_until(
            [&] {
                const auto answer = driver->execute(script, args);
                return answer.ok() && answer.value() == true;
            },
            timeout);
    }

    // One call, reporting only whether the script ran without error. Its return value is ignored.
    bool run(const std::string& script, const Json& args = Json::array()) { return driver->execute(script, args).ok(); }

    // A fresh page at `address`; answers once the page that was there has gone.
    bool open(const std::string& address) {
        // The marker lives on the current window object, which a navigation replaces, so its
        // absence shows that the new page has loaded. Without it, readyState complete could still
        // be read from the old page.
        return run("window.__previousPage = true; return true;") &&
               run("location.href = arguments[0]; return true;", Json::array({address})) &&
               holds("return !window.__previousPage && document.readyState === 'complete';");
    }

    bool enter_as_guest() {
        // Waits for the guest button, clicks it and waits for the application frame. Each wait
        // gets the 30-second default.
        return holds("return !!document.querySelector('[data-testid=\"enter-as-guest\"]');") &&
               run("document.querySelector('[data-testid=\"enter-as-guest\"]').click(); return true;") &&
               holds("return !!document.querySelector('[data-testid=\"app-frame\"]');");
    }

    void screenshot(const std::string& name) {
        // Two frames for the last change to reach the screen.
        (void)driver->execute_async(
            "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done(true)));");
        // grab_screen may give nothing, and then no file is written and the test goes on. The
        // result of the frame wait is ignored as well.
        if (auto shot = grab_screen()) save_png(shot.get(), kShots + "/" + name + ".png");
    }

    // Shared by all tests in this file. The names used below differ between tests, so pictures
    // from one run do not overwrite each other.
    static inline const std::string kShots = TENVO_TEST_LOGS "/app-shell";
    ScratchHome home;
    std::unique_ptr<StandIn> server;
    std::unique_ptr<WebDriver> driver;
};

TEST_F(AppShellWindow, TabsAndAShareLinkInEveryLanguageAtTwoSizes) {
    // A first start: the chooser, then the role screen.
    ASSERT_TRUE(holds("return !!document.querySelector('[data-testid=\"language-chooser\"] [data-lang=\"en\"]');",
                      Json::array(), seconds(60)))
        << "the language chooser never showed";
    // The first start gets 60 seconds to show the chooser. Choosing English must then lead to the
    // role screen.
    ASSERT_TRUE(run("document.querySelector('[data-lang=\"en\"]').click(); return true;"));
    ASSERT_TRUE(enter_as_guest()) << "the role screen or the frame never showed";

    for (const auto& size : kSizes) {
        // Resizes through the WebDriver window rect command before any language is opened at that
        // size.
        ASSERT_TRUE(
            driver->session_command("POST", "/window/rect", {{"width", size.width}, {"height", size.height}}).ok());
        for (const auto& language : kLanguages) {
            // For example ja-1280 or ne-760. It labels failures through SCOPED_TRACE and begins
            // the screenshot names.
            const std::string where = std::string(language.code) + "-" + std::to_string(size.width);
            SCOPED_TRACE(where);
            // Opening an address must bring back the role screen, since enter_as_guest waits for
            // its button, so each pass enters as guest again.
            ASSERT_TRUE(open(std::string("/?lang=") + language.code));
            ASSERT_TRUE(enter_as_guest());

            // Reads the bottom bar's label texts in page order, and exactly five must be there.
            const auto labels = driver->execute(
                "return [...document.querySelectorAll('[data-testid=\"bottom-bar\"] .tenvo-bottom-bar__label')]"
                ".map((label) => label.textContent);");
            ASSERT_TRUE(labels.ok());
            ASSERT_EQ(labels.value().size(), 5U) << labels.value().dump();
            EXPECT_EQ(labels.value()[0], language.home);
            EXPECT_EQ(labels.value()[4], language.profile);

            // Tabs are visited in this order, ending on home. Each must become the frame's
            // data-active-tab and show a section in the tab content within 10 seconds.
            for (const char* tab : {"jobs", "service", "academy", "profile", "home"}) {
                ASSERT_TRUE(
                    run("document.querySelector('[data-testid=\"bottom-bar\"] [data-tab=\"' + arguments[0] + "
                        "'\"]').click(); return true;",
                        Json::array({tab})));
                EXPECT_TRUE(
                    holds("return document.querySelector('[data-testid=\"app-frame\"]').dataset.activeTab === "
                          "arguments[0] && !!document.querySelector('[data-testid=\"tab-content\"] section');",
                          Json::array({tab}), seconds(10)))
                    << "tab " << tab << " did not open";
                if (std::string(tab) == "profile") screenshot(where + "-profile");
            }
            // After the round of tabs, the document title must still begin with the application's
            // prefix.
            EXPECT_TRUE(holds("return document.title.startsWith('Tenvo — ');"));
            screenshot(where + "-home");

            // A share link opens the listing over the jobs tab; back closes it and stays in the app.
            ASSERT_TRUE(open(std::string("/s/job/job_77?lang=") + language.code));
            EXPECT_TRUE(
                holds("const detail = document.querySelector('[data-testid=\"job-detail\"]');"
                      " return !!detail && detail.textContent.includes('job_77') &&"
                      " document.querySelector('[data-testid=\"app-frame\"]').dataset.activeTab === 'jobs';"))
                << "the shared job did not open";
            screenshot(where + "-share");
            ASSERT_TRUE(run("history.back(); return true;"));
            // The detail must be gone while the path stays /s/job/job_77, so back closed the
            // detail and did not leave the shared page.
            EXPECT_TRUE(
                holds("return !document.querySelector('[data-testid=\"job-detail\"]') &&"
                      " location.pathname === '/s/job/job_77';",
                      Json::array(), seconds(10)))
                << "back did not close the shared job";
        }
    }
}

// The static pages the client links to, at their short addresses: the language the address asks
// for (Japanese when it names none or an unknown one), shown by the pages' own scripts, their
// style sheet, the nonced style of the pages that have one and the guide's pictures, all under
// the shell's page policy; a screenshot of each.
TEST_F(AppShellWindow, StaticPagesShowTheAskedLanguageUnderThePagePolicy) {
    // One page to check: its address, the language it must show and that language's heading. Pages
    // with a nonced style also give a selector, the computed-style property to read and the value
    // it must have.
    struct Page {
        const char* address;
        const char* lang;
        const char* heading;
        const char* nonced;  // an element drawn by the page's nonced style, and the value it gives
        const char* property;
        const char* value;
    };
    // Two addresses fall back to Japanese: one asks for the unknown code xx, and the other names
    // no language.
    constexpr Page kPages[] = {
        {"/privacy?lang=ru", "ru", "Политика конфиденциальности", nullptr, nullptr, nullptr},
        {"/guide/?lang=zh", "zh", "使用指南和常见问题", "details.faq", "borderTopLeftRadius", "8px"},
        {"/delete-account?lang=ne", "ne", "खाता मेटाउने", ".notice", "borderLeftWidth", "4px"},
        {"/support?lang=vi", "vi", "Hỗ trợ", nullptr, nullptr, nullptr},
        {"/terms?lang=xx", "ja", "利用規約", nullptr, nullptr, nullptr},
        {"/tokushoho", "ja", "特定商取引法に基づく表記", nullptr, nullptr, nullptr},
    };
    ASSERT_TRUE(driver->session_command("POST", "/window/rect", {{"width", 1280}, {"height", 820}}).ok());
    for (const auto& page : kPages) {
        SCOPED_TRACE(page.address);
        ASSERT_TRUE(open(page.address));
        // The guide's pictures load lazily; asked for now, they must decode (WebP) from the catalogue.
        ASSERT_TRUE(run("document.querySelectorAll('img').forEach((img) => { img.loading = 'eager'; }); return true;"));
        // Only pictures in the article of the expected language count, and each must load at width
        // 960. A page without pictures passes at once, since every is true on an empty list.
        EXPECT_TRUE(
            holds("return [...document.querySelectorAll('main > article[lang=\"' + arguments[0] + '\"] img')]"
                  ".every((img) => img.complete && img.naturalWidth === 960);",
                  Json::array({page.lang}), seconds(20)))
            << "a picture did not load";
        // One script gathers everything the checks need. sheet is true when main has a max-width
        // other than none, the initial value, so it shows the style sheet applied. nonced stays
        // null when the page gives no selector. back reads the link in the article that matches
        // the document's language; if that article is missing, the script throws and seen is an
        // error.
        const auto seen = driver->execute(
            "const shown = [...document.querySelectorAll('main > article')]"
            "  .filter((a) => getComputedStyle(a).display !== 'none');"
            "const current = document.querySelector('a[data-set-lang][aria-current]');"
            "const nonced = arguments[0] && shown[0] && shown[0].querySelector(arguments[0]);"
            "return {"
            "  lang: document.documentElement.lang, shown: shown.map((a) => a.lang),"
            "  heading: shown[0] ? shown[0].querySelector('h1').textContent : null,"
            "  title: document.title, current: current ? current.dataset.setLang : null,"
            "  sheet: getComputedStyle(document.querySelector('main')).maxWidth !== 'none',"
            "  nonced: nonced ? getComputedStyle(nonced)[arguments[1]] : null,"
            "  back: document.querySelector('main > article[lang=\"' + document.documentElement.lang + '\"] a.back')"
            "    .getAttribute('href') };",
            Json::array({page.nonced == nullptr ? Json() : Json(page.nonced),
                         page.property == nullptr ? Json() : Json(page.property)}));
        ASSERT_TRUE(seen.ok()) << seen.error();
        const auto& v = seen.value();
        EXPECT_EQ(v["lang"], page.lang) << v.dump();
        // Exactly one article may be displayed, the one in the expected language.
        EXPECT_EQ(v["shown"], Json::array({page.lang})) << v.dump();
        EXPECT_EQ(v["heading"], page.heading) << v.dump();
        // The title is the heading followed by the application's suffix, and the back link below
        // must return to the home page in the same language.
        EXPECT_EQ(v["title"], std::string(page.heading) + " — Tenvo") << v.dump();
        EXPECT_EQ(v["current"], page.lang) << v.dump();
        EXPECT_EQ(v["sheet"], true) << "the style sheet did not apply: " << v.dump();
        EXPECT_EQ(v["back"], std::string("/?lang=") + page.lang) << v.dump();
        if (page.nonced != nullptr) {
            EXPECT_EQ(v["nonced"], page.value) << "the nonced style did not apply: " << v.dump();
        }
        // For example, page-ru plus /privacy?lang=ru becomes page-ru-privacy-lang-ru, because
        // every non-alphanumeric character turns into a hyphen. The cast to unsigned char keeps
        // std::isalnum defined for bytes above 127.
        std::string name = std::string("page-") + page.lang + page.address;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '-');
        screenshot(name);
    }
}

// The jobs tab over the stand-in server's demo jobs in four languages, light and dark, at two
// window sizes, and its map with tiles from the stand-in's tile service; screenshots of each.
TEST_F(AppShellWindow, JobFeedInFourLanguagesLightAndDarkAndItsMap) {
    ASSERT_TRUE(holds("return !!document.querySelector('[data-testid=\"language-chooser\"] [data-lang=\"en\"]');",
                      Json::array(), seconds(60)))
        << "the language chooser never showed";
    ASSERT_TRUE(run("document.querySelector('[data-lang=\"en\"]').click(); return true;"));
    ASSERT_TRUE(enter_as_guest());

    constexpr WindowSize kFeedSizes[] = {{1360, 860}, {960, 800}};
    for (const auto& size : kFeedSizes) {
        ASSERT_TRUE(
            driver->session_command("POST", "/window/rect", {{"width", size.width}, {"height", size.height}}).ok());
        for (const char* code : {"ja", "en", "ru", "ne"}) {
            const std::string where = std::string(code) + "-" + std::to_string(size.width);
            SCOPED_TRACE(where);
            // tab=jobs opens the feed straight after entering as guest. The feed must then list at
            // least 10 cards with a job id.
            ASSERT_TRUE(open(std::string("/?lang=") + code + "&tab=jobs"));
            ASSERT_TRUE(enter_as_guest());
            EXPECT_TRUE(holds("return document.querySelectorAll('.tenvo-feed-card[data-job-id]').length >= 10;"))
                << "the feed did not show its first page of jobs";
            for (const bool dark : {false, true}) {
                // The switch is clicked only when the current theme differs from the one wanted.
                // So light and then dark come out right whatever theme the page started in.
                ASSERT_TRUE(
                    run("if (document.documentElement.classList.contains('dark') !== arguments[0])"
                        " document.querySelector('.tenvo-theme-switch input').click(); return true;",
                        Json::array({dark})));
                EXPECT_TRUE(holds("return document.documentElement.classList.contains('dark') === arguments[0];",
                                  Json::array({dark}), seconds(10)));
                // Names such as jobs-ja-1360-light.
                screenshot("jobs-" + where + (dark ? "-dark" : "-light"));
            }
        }
    }

    // The map is checked at the wider feed size, in two languages.
    ASSERT_TRUE(driver->session_command("POST", "/window/rect", {{"width", 1360}, {"height", 860}}).ok());
    for (const char* code : {"ja", "ru"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(open(std::string("/?lang=") + code + "&tab=jobs"));
        ASSERT_TRUE(enter_as_guest());
        EXPECT_TRUE(holds("return document.querySelectorAll('.tenvo-feed-card[data-job-id]').length >= 10;"));
        ASSERT_TRUE(run("document.querySelector('.tenvo-feed__map-button').click(); return true;"));
        // The map must show at least one tile that finished loading at 256 pixels wide and at
        // least one pin or cluster.
        EXPECT_TRUE(
            holds("return [...document.querySelectorAll('.tenvo-feed-map__tile')]"
                  ".filter((tile) => tile.complete && tile.naturalWidth === 256).length > 0 &&"
                  " document.querySelectorAll('.tenvo-feed-map__pin, .tenvo-feed-map__cluster').length > 0;"))
            << "the map showed no tiles or no pins";
        screenshot(std::string("map-") + code);
    }
}

// The language changes from the settings while the frame is open: every screen follows at once,
// and the next start keeps it.
TEST_F(AppShellWindow, TheSettingsChangeTheLanguageOfTheOpenWindow) {
    ASSERT_TRUE(holds("return !!document.querySelector('[data-testid=\"language-chooser\"] [data-lang=\"en\"]');",
                      Json::array(), seconds(60)))
        << "the language chooser never showed";
    ASSERT_TRUE(run("document.querySelector('[data-lang=\"en\"]').click(); return true;"));
    ASSERT_TRUE(enter_as_guest());
    // The jobs tab is opened first, so that its own texts can be checked after the language
    // changes.
    ASSERT_TRUE(
        run("document.querySelector('[data-testid=\"bottom-bar\"] [data-tab=\"jobs\"]').click(); return true;"));
    ASSERT_TRUE(run("document.querySelector('.tenvo-frame__settings').click(); return true;"));
    ASSERT_TRUE(holds("return !!document.querySelector('[data-testid=\"language-setting\"] select');"));
    // Setting value alone fires no event, so a bubbling change event is sent for the settings
    // control to react to.
    ASSERT_TRUE(
        run("const select = document.querySelector('[data-testid=\"language-setting\"] select');"
            " select.value = 'ja'; select.dispatchEvent(new Event('change', { bubbles: true })); return true;"));
    // Three places must switch within 15 seconds: the document language, the first bottom-bar
    // label and the language setting's own text.
    EXPECT_TRUE(
        holds("return document.documentElement.lang === 'ja' && document.querySelector('[data-testid=\"bottom-bar\"]"
              " .tenvo-bottom-bar__label').textContent === 'ホーム' &&"
              " document.querySelector('[data-testid=\"language-setting\"]').textContent.includes('言語');",
              Json::array(), seconds(15)))
        << "the open screens did not switch to Japanese";
    // The jobs tab's own texts arrive with their Japanese table.
    EXPECT_TRUE(holds("return document.querySelector('.tenvo-feed input').placeholder === arguments[0];",
                      Json::array({"市区町村名・会社名で検索..."}), seconds(15)))
        << "the jobs tab stayed in the old language";
    screenshot("settings-language-ja");
    // A plain / without lang must still come up in Japanese and skip the chooser, which shows that
    // the choice was stored.
    ASSERT_TRUE(open("/"));
    EXPECT_TRUE(
        holds("return document.documentElement.lang === 'ja' &&"
              " !document.querySelector('[data-testid=\"language-chooser\"]');"))
        << "the next start did not keep Japanese";
}

// The resume editor of a signed-in driver, in Japanese and Russian; a screenshot of each. Its PDF
// export goes through the shell's download handling into the download folder, and the editor
// names the saved file.
TEST_F(AppShellWindow, ResumeEditorInTwoLanguages) {
    ASSERT_TRUE(holds("return !!document.querySelector('[data-testid=\"language-chooser\"] [data-lang=\"en\"]');",
                      Json::array(), seconds(60)))
        << "the language chooser never showed";
    ASSERT_TRUE(run("document.querySelector('[data-lang=\"en\"]').click(); return true;"));
    // Only the role screen is awaited here. The guest button is pressed after the first open
    // below.
    ASSERT_TRUE(holds("return !!document.querySelector('[data-testid=\"enter-as-guest\"]');"));
    ASSERT_TRUE(driver->session_command("POST", "/window/rect", {{"width", 1280}, {"height", 820}}).ok());

    // Signing in on the way to the page: the form is typed as a person would, through input events.
    ASSERT_TRUE(open("/?lang=ja&tab=profile&subPage=resume"));
    ASSERT_TRUE(holds("return !!document.querySelector('[data-testid=\"enter-as-guest\"]');"));
    ASSERT_TRUE(run("document.querySelector('[data-testid=\"enter-as-guest\"]').click(); return true;"));
    ASSERT_TRUE(holds("return !!document.querySelector('input[type=\"password\"]');")) << "no sign-in form";
    // Each field gets its value and a bubbling input event, the same event that typing raises,
    // before the submit button is pressed.
    ASSERT_TRUE(run(R"JS(
        const type = (input, value) => {
          input.value = value;
          input.dispatchEvent(new Event('input', { bubbles: true }));
        };
        type(document.querySelector('input[type="email"]'), 'driver@demo.tenvo.example');
        type(document.querySelector('input[type="password"]'), 'tenvo-demo-2026');
        document.querySelector('[data-testid="sign-in-submit"]').click();
        return true;)JS"));
    // The editor gets 60 seconds, as it appears only after signing in.
    ASSERT_TRUE(
        holds("return !!document.querySelector('[data-testid=\"resume-editor\"]');", Json::array(), seconds(60)))
        << "the resume editor never showed";

    for (const char* code : {"ja", "ru"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(open(std::string("/?lang=") + code + "&tab=profile&subPage=resume"));
        // Reopening with each language in the address must show the editor, with a document
        // language equal to that code.
        ASSERT_TRUE(
            holds("return !!document.querySelector('[data-testid=\"resume-editor\"]') &&"
                  " document.documentElement.lang === arguments[0];",
                  Json::array({code})))
            << "the resume editor did not open in the language";
        EXPECT_TRUE(
            holds("return document.querySelector('.tenvo-resume__title').textContent === arguments[0];",
                  Json::array({std::string(code) == "ja" ? "日本式履歴書メーカー" : "Конструктор японского резюме"})))
            << "the title is not in the language";
        screenshot(std::string("resume-") + code);
    }

    // The export runs once, on the Russian page left by the loop. Within 60 seconds its notice
    // must name a file starting Rirekisho_.
    ASSERT_TRUE(run("document.querySelector('[data-action=\"pdf-download\"]').click(); return true;"));
    EXPECT_TRUE(
        holds("const notice = document.querySelector('[data-testid=\"pdf-notice\"]');"
              " return !!notice && notice.textContent.includes('Rirekisho_');",
              Json::array(), seconds(60)))
        << "the editor never named the saved PDF";
    // The notice is scrolled to the middle of the view so that the screenshot shows it.
    ASSERT_TRUE(
        run("document.querySelector('[data-testid=\"pdf-notice\"]').scrollIntoView({ block: 'center' });"
            " return true;"));
    screenshot("resume-pdf-saved");
    std::vector<std::filesystem::path> saved;
    // The downloads folder under the scratch home must hold exactly one file whose name starts
    // with Rirekisho_.
    for (const auto& entry : std::filesystem::directory_iterator(home.root() / "downloads")) {
        if (entry.path().filename().string().starts_with("Rirekisho_")) saved.push_back(entry.path());
    }
    ASSERT_EQ(saved.size(), 1U) << "no resume PDF in the download folder";
    // The file is read whole in binary. It must start with the PDF header and be over 10,000
    // bytes.
    std::ifstream file(saved.front(), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)), {});
    EXPECT_TRUE(content.starts_with("%PDF-")) << saved.front();
    EXPECT_GT(content.size(), 10'000U) << "the PDF holds no embedded fonts";
}

}  // namespace
}  // namespace tenvo::desktop_test
