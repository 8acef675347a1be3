// The real window, driven through WebDriver: its size, external links, the command channel
// as the page sees it, the content-security policy, restart and the environment rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "webdriver.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;

// A shell started by WebKitWebDriver in a scratch home, with a session on its window.
class ShellWindowTest : public ::testing::Test {
protected:
    // The driver is started without a target, so new_session launches TENVO_EXECUTABLE itself with
    // the scratch home's environment. An assertion failing here skips the test body, and the test
    // body may use `driver` only once the bridge is ready, which takes up to 30 s.
    void SetUp() override {
        auto started = WebDriver::start(environment_with(home.variables()));
        ASSERT_TRUE(started.ok()) << started.error();
        driver = std::move(started).value();
        const auto session = driver->new_session(std::string(TENVO_EXECUTABLE));
        ASSERT_TRUE(session.ok()) << session.error();
        ASSERT_TRUE(wait_until(
            [&] {
                const auto ready = driver->execute(kBridgeReady);
                return ready.ok() && ready.value() == true;
            },
            seconds(30)));
    }

    // Creates a visible anchor at the top left with the highest z-index, so that WebDriver's real
    // click lands on it and not on page content. Any earlier #test-link is removed first so the
    // selector finds exactly one element. Returns the click's answer, or an empty Json when the
    // element could not be found.
    Json click_link(const std::string& href, const std::string& target) {
        const auto made = driver->execute(
            "const a = document.createElement('a'); a.href = arguments[0]; a.target = arguments[1];"
            "a.textContent = 'link'; a.id = 'test-link';"
            "a.style.cssText = 'position:fixed;left:10px;top:10px;z-index:2147483647;font-size:40px;background:#fff';"
            "document.getElementById('test-link')?.remove(); document.body.appendChild(a); return true;",
            Json::array({href, target}));
        EXPECT_TRUE(made.ok()) << made.error();
        const auto element =
            driver->session_command("POST", "/element", {{"using", "css selector"}, {"value", "#test-link"}});
        EXPECT_TRUE(element.ok()) << element.error();
        if (!element) return Json();
        // A W3C element reference is an object with a single member whose value is the element id.
        // begin() takes that id without naming the key.
        const auto id = element.value().begin().value().get<std::string>();
        const auto clicked = driver->session_command("POST", "/element/" + id + "/click", Json::object());
        EXPECT_TRUE(clicked.ok()) << clicked.error();
        return clicked ? clicked.value() : Json();
    }

    ScratchHome home;
    std::unique_ptr<WebDriver> driver;
};

// The page's inner size and the shell's own inner_size command must agree on 1360 x 860.
TEST_F(ShellWindowTest, OpensAt1360By860AndKeepsItsMinimumSize) {
    const auto inner = driver->execute("return [window.innerWidth, window.innerHeight]");
    ASSERT_TRUE(inner.ok()) << inner.error();
    EXPECT_EQ(inner.value(), Json::array({1360, 860}));
    const auto size = driver->invoke("plugin:window|inner_size");
    ASSERT_TRUE(size.ok());
    EXPECT_EQ(size.value(), Json({{"ok", {{"width", 1360}, {"height", 860}}}}));

    const auto opened = driver->session_command("GET", "/window/rect");
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value()["width"], 1360);
    EXPECT_EQ(opened.value()["height"], 860);
    // Centred on the 1920 x 1080 virtual screen.
    EXPECT_EQ(opened.value()["x"], (1920 - 1360) / 2);
    // (1920 - 1360) / 2 = 280 and (1080 - 860) / 2 = 110.
    EXPECT_EQ(opened.value()["y"], (1080 - 860) / 2);

    // Asking for 500 x 400 is held at the window's minimum, so the answer reports 960 x 640 and
    // the page is at least that large.
    const auto shrunk = driver->session_command("POST", "/window/rect", {{"width", 500}, {"height", 400}});
    ASSERT_TRUE(shrunk.ok()) << shrunk.error();
    EXPECT_EQ(shrunk.value()["width"], 960);
    EXPECT_EQ(shrunk.value()["height"], 640);
    const auto after = driver->execute("return [window.innerWidth, window.innerHeight]");
    ASSERT_TRUE(after.ok());
    EXPECT_GE(after.value()[0].get<int>(), 960);
    EXPECT_GE(after.value()[1].get<int>(), 640);
}

// Each case goes through invoke(). An expected error must also carry isError true, and that member
// is erased before the answer is compared with `expected`.
TEST_F(ShellWindowTest, TheCommandChannelAnswersAndRefusesAsThePageSeesIt) {
    struct Case {
        std::string cmd;
        Json args;
        Json expected;  // {"ok": value} or {"error": text}
    };
    // 2 << 20 is 2,097,152 characters, a URL big enough to be refused as too large a message.
    const std::vector<Case> cases{
        {"plugin:app|version", Json::object(), {{"ok", "1.3.0"}}},
        {"plugin:app|name", Json::object(), {{"ok", "Tenvo"}}},
        {"plugin:window|title", Json::object(), {{"ok", "Tenvo"}}},
        {"plugin:window|get_all_windows", Json::object(), {{"ok", Json::array({"main"})}}},
        {"plugin:window|is_resizable", Json::object(), {{"ok", true}}},
        {"plugin:path|join", {{"paths", {"/a", "b", "../c"}}}, {{"ok", "/a/c"}}},
        {"plugin:process|exit", {{"code", 0}}, {{"error", "plugin:process|exit is not allowed in window \"main\""}}},
        {"plugin:window|set_title",
         {{"title", "x"}},
         {{"error", "plugin:window|set_title is not allowed in window \"main\""}}},
        {"plugin:tray|new", Json::object(), {{"error", "unknown command plugin:tray|new"}}},
        {"plugin:menu|new", Json::object(), {{"error", "unknown command plugin:menu|new"}}},
        {"plugin:opener|open_url",
         {{"url", "file:///etc/passwd"}},
         {{"error", "not allowed by the opener's URL scope: the URL scheme \"file:\" is not allowed"}}},
        {"plugin:opener|open_url",
         {{"url", "https://example.org/a\nb"}},
         {{"error",
           "not allowed by the opener's URL scope: the URL holds control characters, spaces or raw non-ASCII text"}}},
        {"plugin:opener|open_url", {{"url", std::string(2 << 20, 'a')}}, {{"error", "message too large"}}},
        {"not-a-command", Json::object(), {{"error", "malformed command identifier"}}},
        {"plugin:opener|reveal_item_in_dir",
         {{"path", "relative/file.pdf"}},
         {{"error", "reveal_item_in_dir: no such file: relative/file.pdf"}}},
        {"plugin:opener|reveal_item_in_dir",
         {{"path", "/nonexistent/file.pdf"}},
         {{"error", "reveal_item_in_dir: no such file: /nonexistent/file.pdf"}}},
    };
    for (const auto& c : cases) {
        auto answer = driver->invoke(c.cmd, c.args);
        ASSERT_TRUE(answer.ok()) << c.cmd << ": " << answer.error();
        if (c.expected.contains("error")) {
            EXPECT_EQ(answer.value().value("isError", false), true) << c.cmd;
            answer.value().erase("isError");
        }
        EXPECT_EQ(answer.value(), c.expected) << c.cmd;
    }
    // The bridge is called directly so its arguments can be an array and not an object. The
    // promise rejects and done receives the error's message.
    const auto not_object = driver->execute_async(
        "const done = arguments[0]; window.__SHELL_BRIDGE__.invoke('plugin:app|version', [1, 2])"
        ".then(() => done('answered'), (e) => done(e.message));");
    ASSERT_TRUE(not_object.ok());
    EXPECT_EQ(not_object.value(), "arguments must be a JSON object");

    // Nothing of the refused calls reached the desktop, and the shell still answers.
    EXPECT_TRUE(home.opened().empty());
    // The tel: address passes the opener's checks and reaches the desktop handler. undefined comes
    // back as null, so the answer is {"ok": null}.
    const auto tel = driver->invoke("plugin:opener|open_url", {{"url", "tel:+81-3-1234-5678"}});
    ASSERT_TRUE(tel.ok());
    EXPECT_EQ(tel.value(), Json({{"ok", nullptr}}));
    EXPECT_TRUE(
        wait_until([&] { return home.opened() == std::vector<std::string>{"tel:+81-3-1234-5678"}; }, seconds(10)));
}

// Registers a listener, emits twice (once to all windows and once to "main"), unlistens, then
// emits a third time. After a 300 ms pause only the first two messages may have arrived. The
// '</script>"' payload must come back unchanged.
TEST_F(ShellWindowTest, EventsAndChannelsReachThePageCallbacks) {
    const auto events = driver->execute_async(
        "const done = arguments[0]; const bridge = window.__SHELL_BRIDGE__; const seen = [];"
        "const handler = bridge.transformCallback((message) => seen.push(message));"
        "(async () => {"
        "  const id = await bridge.invoke('plugin:event|listen', { event: 'tenvo:test', handler });"
        "  await bridge.invoke('plugin:event|emit', { event: 'tenvo:test', payload: { n: 1, text: '</script>\"' } });"
        "  await bridge.invoke('plugin:event|emit_to', { target: 'main', event: 'tenvo:test', payload: 2 });"
        "  await bridge.invoke('plugin:event|unlisten', { event: 'tenvo:test', eventId: id });"
        "  await bridge.invoke('plugin:event|emit', { event: 'tenvo:test', payload: 3 });"
        "  setTimeout(() => done({ id, seen }), 300);"
        "})().catch((e) => done({ failed: e.message }));");
    ASSERT_TRUE(events.ok()) << events.error();
    const auto& value = events.value();
    ASSERT_TRUE(value.contains("seen")) << value.dump();
    // Every message delivered to the listener carries the id that listen returned.
    const auto id = value["id"];
    EXPECT_EQ(value["seen"],
              Json::array({{{"event", "tenvo:test"}, {"id", id}, {"payload", {{"n", 1}, {"text", "</script>\""}}}},
                           {{"event", "tenvo:test"}, {"id", id}, {"payload", 2}}}));
}

// The https link opened with _blank reaches the desktop handler. The ftp link reaches nothing,
// while window.open does.
TEST_F(ShellWindowTest, ExternalLinksGoToTheDesktopAndTheWindowStays) {
    click_link("https://example.org/from-link", "_blank");
    EXPECT_TRUE(wait_until([&] { return home.opened() == std::vector<std::string>{"https://example.org/from-link"}; },
                           seconds(10)));
    click_link("ftp://example.org/file", "_blank");
    const auto opened_window = driver->execute("window.open('https://example.org/from-window-open'); return true;");
    EXPECT_TRUE(opened_window.ok());
    EXPECT_TRUE(wait_until([&] { return home.opened().size() == 2; }, seconds(10)));
    // After two entries are seen, another second lets any unexpected third entry land before the
    // exact comparison.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(home.opened(),
              (std::vector<std::string>{"https://example.org/from-link", "https://example.org/from-window-open"}));
    // Neither link nor window.open moved the page, and the bridge is still present.
    const auto where = driver->execute("return location.href");
    ASSERT_TRUE(where.ok());
    EXPECT_EQ(where.value(), "tenvo://localhost/index.html");
    const auto handles = driver->execute("return window.__SHELL_BRIDGE__ !== undefined");
    EXPECT_EQ(handles.value(), true);

    // The page cannot take the window elsewhere either.
    const auto away = driver->execute("location.href = 'https://example.org/away'; return true;");
    EXPECT_TRUE(away.ok());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto still = driver->execute("return location.href");
    ASSERT_TRUE(still.ok());
    EXPECT_EQ(still.value(), "tenvo://localhost/index.html");
}

// Addresses on the shell's own scheme that are asked for in a new window load in this one, with
// query and fragment intact. Neither of them reaches the desktop handler.
TEST_F(ShellWindowTest, OwnPagesAskedForInANewWindowOpenInThisOne) {
    const auto where = [&] {
        const auto href = driver->execute("return location.href");
        return href.ok() ? href.value().get<std::string>() : std::string();
    };
    click_link("tenvo://localhost/index.html?opened=link#top", "_blank");
    EXPECT_TRUE(wait_until([&] { return where() == "tenvo://localhost/index.html?opened=link#top"; }, seconds(15)))
        << where();
    // The navigation reloads the page, so the bridge must be ready again before the next script
    // runs.
    ASSERT_TRUE(wait_until(
        [&] {
            const auto ready = driver->execute(kBridgeReady);
            return ready.ok() && ready.value() == true;
        },
        seconds(30)));
    const auto opened = driver->execute("window.open('/index.html?opened=script', '_blank'); return true;");
    EXPECT_TRUE(opened.ok());
    EXPECT_TRUE(wait_until([&] { return where() == "tenvo://localhost/index.html?opened=script"; }, seconds(15)))
        << where();
    EXPECT_TRUE(home.opened().empty());
}

TEST_F(ShellWindowTest, TheLinkTakeoverDecidesByButtonModifiersTargetAndScheme) {
    // Each case clicks a fresh anchor; a listener added after the shell's records whether the
    // shell took the click over (it cancels it) and then cancels it itself, so nothing navigates.
    const auto decided = driver->execute(R"js(
        const cases = [
          { href: 'https://example.org/blank', target: '_blank', init: {}, expect: true },
          { href: 'https://example.org/ctrl', target: '', init: { ctrlKey: true }, expect: true },
          { href: 'https://example.org/shift', target: '', init: { shiftKey: true }, expect: true },
          { href: 'mailto:jobs@example.org', target: '_blank', init: {}, expect: true },
          { href: 'tel:+81312345678', target: '_blank', init: {}, expect: true },
          { href: 'https://example.org/plain', target: '', init: {}, expect: false },
          { href: 'https://example.org/meta', target: '_blank', init: { metaKey: true }, expect: false },
          { href: 'https://example.org/alt', target: '_blank', init: { altKey: true }, expect: false },
          { href: 'https://example.org/middle', target: '_blank', init: { button: 1 }, expect: false },
          { href: 'ftp://example.org/file', target: '_blank', init: {}, expect: false },
          { href: 'file:///etc/passwd', target: '_blank', init: {}, expect: false },
          { href: 'https://example.org/cancelled', target: '_blank', init: {}, cancelFirst: true, expect: false },
          { href: 'https://example.org/shadow', target: '_blank', init: {}, shadow: true, expect: true },
        ];
        const results = [];
        for (const c of cases) {
          const host = document.createElement('div');
          document.body.appendChild(host);
          const root = c.shadow ? host.attachShadow({ mode: 'open' }) : host;
          const a = document.createElement('a');
          a.href = c.href;
          if (c.target) a.target = c.target;
          const inner = document.createElement('span');
          inner.textContent = 'x';
          a.appendChild(inner);
          root.appendChild(a);
          if (c.cancelFirst) a.addEventListener('click', (e) => e.preventDefault());
          let takenByShell = null;
          const after = (e) => { takenByShell = e.defaultPrevented; e.preventDefault(); };
          window.addEventListener('click', after);
          inner.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, composed: true, button: 0, ...c.init }));
          window.removeEventListener('click', after);
          host.remove();
          results.push(c.cancelFirst ? false : takenByShell);
        }
        return results;)js");
    // Thirteen results in case order. A cancelFirst case always records false, and the shadow case
    // relies on the composed event crossing the shadow root.
    ASSERT_TRUE(decided.ok()) << decided.error();
    EXPECT_EQ(decided.value(),
              Json::array({true, true, true, true, true, false, false, false, false, false, false, false, true}));
    // The six cases expected to be true are also the six addresses the handler must receive.
    const std::vector<std::string> opened{"https://example.org/blank", "https://example.org/ctrl",
                                          "https://example.org/shift", "mailto:jobs@example.org",
                                          "tel:+81312345678",          "https://example.org/shadow"};
    // Each address is opened by a separate handler run, so the order in the file is not fixed;
    // sorting both lists makes the comparison ignore order. The 500 ms pause lets any extra entry
    // arrive before the comparison.
    EXPECT_TRUE(wait_until([&] { return home.opened().size() >= opened.size(); }, seconds(10)));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto seen = home.opened();
    std::sort(seen.begin(), seen.end());
    auto expected = opened;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
}

// Neither a classic nor a module inline script may run under the page's content-security policy.
// 300 ms gives either one time to set its flag.
TEST_F(ShellWindowTest, InlineScriptsWithoutHashOrNonceDoNotRun) {
    const auto ran = driver->execute_async(
        "const done = arguments[0];"
        "const script = document.createElement('script'); script.textContent = 'window.__inlineRan = true;';"
        "document.head.appendChild(script);"
        "const module = document.createElement('script'); module.type = 'module';"
        "module.textContent = 'window.__inlineModuleRan = true;'; document.head.appendChild(module);"
        "setTimeout(() => done([window.__inlineRan === true, window.__inlineModuleRan === true]), 300);");
    ASSERT_TRUE(ran.ok()) << ran.error();
    EXPECT_EQ(ran.value(), Json::array({false, false}));
}

// An existing resume.pdf holding "older" must survive. The new file is saved as "resume (1).pdf",
// and done receives the first download event whose state is not "started".
TEST_F(ShellWindowTest, PageDownloadsLandInTheDownloadFolderWithoutOverwriting) {
    const auto folder = home.root() / "downloads";
    std::ofstream(folder / "resume.pdf") << "older";
    const auto saved = driver->execute_async(
        "const done = arguments[0];"
        "window.addEventListener('tenvo:download', (e) => { if (e.detail.state !== 'started') done(e.detail); });"
        "const a = document.createElement('a');"
        "a.href = URL.createObjectURL(new Blob(['%PDF-1.4 newer'], { type: 'application/pdf' }));"
        "a.download = 'resume.pdf'; document.body.appendChild(a); a.click();");
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(saved.value().value("state", ""), "finished") << saved.value().dump();
    EXPECT_EQ(saved.value().value("fileName", ""), "resume (1).pdf") << saved.value().dump();
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream file(path);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    EXPECT_EQ(read(folder / "resume.pdf"), "older");
    EXPECT_EQ(read(folder / "resume (1).pdf"), "%PDF-1.4 newer");
}

// Four permission queries plus Notification.permission make five states, and every one must be
// "granted". A query that fails yields "error: ..." instead, which makes the comparison fail.
TEST_F(ShellWindowTest, TheShellsOwnPagesHoldTheirPermissions) {
    const auto states = driver->execute_async(
        "const done = arguments[0];"
        "Promise.all(['geolocation', 'notifications', 'camera', 'microphone'].map("
        "  (name) => navigator.permissions.query({ name }).then((s) => s.state, (e) => 'error: ' + e.message)))"
        ".then((list) => done([...list, Notification.permission]));");
    ASSERT_TRUE(states.ok()) << states.error();
    EXPECT_EQ(states.value(), Json::array({"granted", "granted", "granted", "granted", "granted"}));
}

}  // namespace
}  // namespace tenvo::desktop_test
