/*
 * Checks installed content against its list, first for the baked install and then for small ones
 * built in temporary folders. DescribeInstall makes the text of the list from a folder and file
 * names, and CheckInstall compares the folder with it, throwing FatalError on the first thing
 * wrong. The messages matter as much as the failure: damaged or missing content calls for a new
 * build, whereas a refusal by the system is reported with its cause and without that advice.
 */
#include "engine/assets/install_list.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/files.h"
#include "engine/core/guard.h"
#include "engine/core/settings.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(InstallList, TheBakedInstallListsEveryFileOfItsTwoFoldersAndChecksOut) {
    const std::string installDir = RunSettings::FromInstall().installDir;
    EXPECT_NO_THROW(CheckInstall(installDir));

    std::set<std::string> files;
    for (const char* folder : {"resources", "streaming"}) {
        for (const auto& entry : fs::recursive_directory_iterator(installDir + "/" + folder)) {
            // The path is taken relative to the install folder, so that it starts with
            // "resources/" or "streaming/" as in the list.
            if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), installDir));
        }
    }
    const std::string list = ReadFile(installDir + "/" + std::string(kInstallListName)).value_or("");
    std::set<std::string> listed;
    // Each pass takes one line up to its line break; a last piece without one is not looked at.
    for (std::size_t line = 0, next = 0; (next = list.find('\n', line)) != std::string::npos; line = next + 1) {
        const std::string_view text = std::string_view(list).substr(line, next - line);
        // The name starts after the first space from position 9 on and runs to the end of the
        // line, so it may hold spaces itself. The line that starts with "end " closes the list and
        // names no file.
        if (!text.starts_with("end ")) listed.insert(std::string(text.substr(text.find(' ', 9) + 1)));
    }
    EXPECT_EQ(listed, files);
    // Two empty sets would be equal too, so the count shows that there was something to compare.
    EXPECT_GT(files.size(), 500U);
}

TEST(InstallList, AFileThatIsNotAsListedIsNamedInTheMessage) {
    // The files hold the five bytes "bytes". Three are left here, while "bytez" below keeps the
    // length, so only a look at the content can tell, and "bytes!" starts with the right content
    // but is longer.
    const auto cut = [](const std::string& file) { fs::resize_file(file, 3); };
    const auto flip = [](const std::string& file) { WriteFileAtomically(file, "bytez"); };
    const auto grow = [](const std::string& file) { WriteFileAtomically(file, "bytes!"); };
    const auto remove = [](const std::string& file) { fs::remove(file); };
    const auto folder = [](const std::string& file) { fs::remove(file), fs::create_directory(file); };
    // Sparse: reading a file of that size through would take minutes.
    const auto huge = [](const std::string& file) { fs::resize_file(file, std::uintmax_t{64} << 30); };
    // Nobody writes to this pipe, so a check that simply opened it for reading would wait for
    // ever.
    const auto pipe = [](const std::string& file) { fs::remove(file), mkfifo(file.c_str(), 0600); };
    const auto folderAFile = [](const std::string& file) {
        const fs::path folder = fs::path(file).parent_path();
        fs::remove_all(folder), WriteFileAtomically(folder, "bytes");
    };
    const auto editList = [](std::string_view from, std::string_view to) {
        // The views are copied into the function and stay valid because they point into string
        // literals. The text to replace must occur in the list, or replace throws.
        return [=](const std::string& list) {
            std::string text = ReadFile(list).value_or("");
            text.replace(text.find(from), from.size(), to);
            WriteFileAtomically(list, text);
        };
    };
    // Each target is relative to the install folder, and each message is a part of the expected
    // one. Where the list itself is altered, the list must be blamed and not the file that it
    // describes: with the size of B.wav changed from 5 to 4, B.wav is still whole.
    const struct {
        const char* name;
        std::string target;
        std::function<void(const std::string&)> damage;
        const char* message;
    } cases[] = {
        {"cut short", "resources/Sound/B.wav", cut, "The content file resources/Sound/B.wav is cut short: it has 3 of"},
        {"altered", "resources/Sound/B.wav", flip, "The content file resources/Sound/B.wav is damaged"},
        {"longer", "streaming/Android/C.assetbundle", grow, "streaming/Android/C.assetbundle is damaged"},
        {"missing", "resources/A.bytes", remove, "The content file resources/A.bytes is missing or unreadable"},
        {"a folder", "resources/A.bytes", folder, "The content file resources/A.bytes is missing or unreadable"},
        {"a pipe", "resources/A.bytes", pipe, "The content file resources/A.bytes is missing or unreadable"},
        {"its folder a file", "resources/Sound/B.wav", folderAFile,
         "The content file resources/Sound/B.wav is missing or unreadable; build the game's content again"},
        {"huge", "resources/A.bytes", huge, "The content file resources/A.bytes is damaged"},
        {"list missing", "install.list", remove, "The game's content is not installed: install.list is missing"},
        {"list cut", "install.list", cut, "install.list, is damaged"},
        {"list huge", "install.list", huge, "install.list, is damaged"},
        {"list altered", "install.list", editList(" 5 resources/Sound", " 4 resources/Sound"),
         "install.list, is damaged"},
        {"list ends early", "install.list", editList("\nend ", "\nend"), "install.list, is damaged"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a fresh folder, so that no damage carries over to the next.
        const support::TempDir install;
        for (const char* file : {"resources/A.bytes", "resources/Sound/B.wav", "streaming/Android/C.assetbundle"}) {
            install.Write(file, "bytes");
        }
        install.Write("resources/Empty.bytes", "");
        // The files have to be there first, as DescribeInstall is given no more than their names.
        // An empty file is listed like any other.
        install.Write(std::string(kInstallListName),
                      DescribeInstall(install.Path(), {"resources/A.bytes", "resources/Empty.bytes",
                                                       "resources/Sound/B.wav", "streaming/Android/C.assetbundle"}));
        // What the list does not name is none of its business.
        install.Write("resources/Unlisted.bytes", "");
        // The install must pass before the damage, or the failure after it would prove nothing.
        ASSERT_NO_THROW(CheckInstall(install.Path()));

        test.damage(install.Path() + "/" + test.target);
        EXPECT_THAT([&] { CheckInstall(install.Path()); }, ThrowsMessage<FatalError>(HasSubstr(test.message)));
    }
}

TEST(InstallList, AMachineShortOfDescriptorsOrAFileThatTheSystemRefusesIsToldApartFromDamage) {
    const support::TempDir install;
    install.Write("resources/A.bytes", "bytes");
    install.Write(std::string(kInstallListName), DescribeInstall(install.Path(), {"resources/A.bytes"}));
    fs::remove(install.Path() + "/resources/A.bytes");
    // This is the contrast to what follows: a file that is plainly gone does call for a new build.
    EXPECT_THAT([&] { CheckInstall(install.Path()); },
                ThrowsMessage<FatalError>(HasSubstr("missing or unreadable; build the game's content again")));

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Only the soft limit drops to 0; the hard one stays, so that the process may raise the soft
    // one again. Files that are already open keep working.
    const rlimit none{0, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    std::string message;
    // The message is kept and compared only after the limit is back, so that the test framework
    // does not have to work without descriptors. If nothing is thrown, it stays empty and the
    // comparison fails. A.bytes is still missing here, but the list is read first and so is the
    // one named.
    try {
        CheckInstall(install.Path());
    } catch (const FatalError& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_THAT(message, HasSubstr("The game cannot read install.list: Too many open files"));
    EXPECT_THAT(message, testing::Not(HasSubstr("build")));

    // Nor does it mend a file or a list that the system refuses, which is named with the cause.
    const auto loop = [](const std::string& path) { fs::remove(path), fs::create_symlink(path, path); };
    const std::string file = install.Path() + "/resources/A.bytes";
    loop(file);
    EXPECT_THAT([&] { CheckInstall(install.Path()); },
                ThrowsMessage<FatalError>(testing::AllOf(
                    HasSubstr("The content file resources/A.bytes cannot be read: Too many levels of symbolic links"),
                    testing::Not(HasSubstr("build")))));
    // A.bytes is still a loop as well, and again the list comes first.
    loop(install.Path() + "/" + std::string(kInstallListName));
    EXPECT_THAT([&] { CheckInstall(install.Path()); },
                ThrowsMessage<FatalError>(
                    testing::AllOf(HasSubstr("The game cannot read install.list: Too many levels of symbolic links"),
                                   testing::Not(HasSubstr("build")))));
}

}  // namespace
}  // namespace engine
