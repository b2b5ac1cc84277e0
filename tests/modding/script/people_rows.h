#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "support/script_school_test.h"

namespace zv {

/// One row of a family's table: a script, and what must hold once it has run for a frame.
struct ScriptRow {
    std::string Script;
    std::function<void()> Holds;
    /// Sets what the script has been given before it starts, such as opened pictures.
    std::function<void(qz_CutsceneModule&)> Given = {};
};

/// Runs each row as its own script in the school; every one must complete in its frame.
class PeopleWordsTest : public ScriptSchoolTest {
protected:
    TexturePtr Picture = Texture::Solid(Color::Hex(0x2F7F86));
    TexturePtr Picture2 = Texture::Solid(Color::Hex(0xD9482B));

    /// The script has opened both pictures.
    std::function<void(qz_CutsceneModule&)> Pictures() {
        return [this](qz_CutsceneModule& module) {
            module.tex = Picture;
            module.tex2 = Picture2;
        };
    }

    void RunRows(const std::vector<ScriptRow>& rows) {
        for (const ScriptRow& row : rows) {
            SCOPED_TRACE(row.Script);
            qz_CutsceneModule& module = RunScript(row.Script, 0);
            if (row.Given) row.Given(module);
            RunFrames(1);
            EXPECT_TRUE(Completed(module));
            row.Holds();
        }
    }
};

}  // namespace zv
