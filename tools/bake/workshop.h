#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/content_error.h"

namespace bake {

using Path = std::filesystem::path;

/// What the steps of one bake share: where sources and products lie, which products are still fresh, the worker
/// threads, and the mistakes found so far.
class Workshop {
public:
    Workshop(Path projectDir, Path outputDir);

    Path ContentDir() const { return m_projectDir / "content"; }
    const Path& OutputDir() const { return m_outputDir; }
    Path ResourceDir() const { return m_outputDir / "resources"; }

    /// The files below content/`kind`, sorted, without the pieces: those whose name or folder starts with '_'.
    std::vector<Path> Sources(std::string_view kind, std::string_view extension) const;
    std::vector<Path> Pieces(std::string_view kind, std::string_view extension) const;
    /// The C++ sources, which hold some of the texts that the player reads.
    std::vector<Path> GameCode() const;
    /// "Panel/PanelMain" for content/templates/Panel/PanelMain.yaml.
    std::string ResourcePath(const Path& source) const;

    /// Runs a step and the jobs it has queued, and removes the products it no longer asks for. A change to
    /// tools/bake/`name` makes its products stale.
    void RunStep(std::string_view name, const std::function<void(Workshop&)>& step);

    /// Queues a job that makes `product`, a path below the output folder such as "resources/Audio/Boom.wav".
    /// It runs, on a worker thread, only if an input file has changed. A mistake is thrown as `ContentError`.
    void Make(std::string product, const std::vector<Path>& inputs, std::function<std::string()> produce);
    /// The same, for a product whose freshness hangs on a text rather than on files.
    void MakeFrom(std::string product, std::string_view recipe, std::function<std::string()> produce);
    /// Queues a product that was cheap enough to work out anyway.
    void Put(std::string product, std::string bytes);
    /// Runs the queued jobs now, for a step that needs their products.
    void Wait();

    /// Notes a mistake and goes on, so that one bake shows them all.
    void Report(const std::string& message);
    const std::vector<std::string>& Errors() const { return m_errors; }

    /// Remembers the products for the next bake and, when there were no mistakes, lists those that the game is
    /// installed with for its check at start.
    void Finish();

private:
    struct Job {
        std::string product;
        std::string fingerprint;
        std::function<std::string()> produce;
    };

    std::vector<Path> List(std::string_view kind, std::string_view extension, bool pieces) const;
    void Work(const Job& job);

    Path m_projectDir;
    Path m_outputDir;
    std::string m_stepFingerprint;
    std::vector<Job> m_jobs;
    std::map<std::string, std::string> m_lastBake;

    std::mutex m_mutex;
    std::map<std::string, std::string> m_thisBake;
    std::vector<std::string> m_errors;
};

/// The whole file; a missing one is a `ContentError`.
std::string ReadSource(const Path& file);

}  // namespace bake
