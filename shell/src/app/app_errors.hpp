#pragma once
// What can go wrong while the shell starts and while its window runs.
namespace tenvo::app {

enum class StartErrc {
    kNoThread,          // the thread the context is built on could not be made
    kCatalogueDamaged,  // the embedded asset catalogue cannot be read
};

enum class WindowErrc {
    kWebContext,      // the web engine gave no context
    kCommandChannel,  // the command channel's handler could not be registered
};

enum class DownloadErrc {
    kFolder,      // the download folder cannot be made
    kNoFreeName,  // every name tried for the file is taken or cannot be created
};

}  // namespace tenvo::app
