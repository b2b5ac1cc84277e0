// The school's board on her computer: a feed of posts, her editor beside it, and the list that fills its fields.

#include "content/house/computer_posts.h"
#include "content/house/house.h"
#include "content/ui/hint_row.h"
#include "home/house/home_internet_script.h"
#include "home/phone/pause_screen_script.h"
#include "home/profiles/student_daro_menu_script.h"
#include "home/profiles/student_daro_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/tables/student_json.h"

namespace zv {
namespace {

// Heights are shared between the drawing and the clipping: kBodyHeight is both the height of her
// post's card and the line below which her replies become visible.
constexpr float kPostWidth = 780, kPostHeight = 135, kBodyHeight = 84, kReplyHeight = 44, kThreadDepth = 400;
constexpr Vec2 kPortraitSize{80, 100}, kReplyPortraitSize{34, 40};
const Color kBoard = Color::Hex(0xFFFBF2);

// Loads the student table once for the whole page. An id without a row gives a fallback instead of
// reading past the end, so a short table costs names but doesn't stop the build.
struct Names {
    Array<StudentJson> Table = StudentJson::LoadFromJson();
    std::string operator[](int id) const { return Table.HasIndex(id) ? Table[id].Name : ""; }
};

/// A post whose top edge is at its group's origin: the poster's portrait and name, the text, and a line of reactions.
Ui StudentPost(Ui feed, const char* name, const std::string& poster, const char* text, const char* reactions,
               Ref<Picture>& portrait) {
    const Ui post = feed.Group(name);
    // Children hang below the origin: the card's centre at -67.5 makes it span 0 to -135. Placing
    // the group therefore places the post's top edge.
    post.Card({0, -kPostHeight / 2}, {kPostWidth, kPostHeight}, kBoard);
    post.Sprite("White", {-320, -67}, kPortraitSize + 6.0f, palette::kInk);
    portrait = post.Picture("", {-320, -67}, kPortraitSize);
    post.Text(poster, {-262, -24}, text::kEntry.Sized(24).Left());
    post.Text("posted tonight", {362, -24}, text::kSmall.Sized(19).Right().Colored(palette::kTeal));
    // The text box runs from -42 to -96, which keeps two wrapped lines clear of the reactions at
    // -114.
    post.Text(text, {-262, -42}, text::kBody.Sized(22).TopLeft().Wrapped(620, 54));
    post.Text(reactions, {-262, -114}, text::kSmall.Sized(19).Left().Colored(palette::kVermilion));
    return post;
}

/// A reply in her thread, tucked under her post until the logic slides it out.
Node& Reply(Ui thread, const std::string& replier, const char* text, Ref<Picture>& portrait) {
    const Ui reply = thread.Group("Reply");
    // The tile is 40 high in a slot of 44, so replies stacked at kReplyHeight keep a gap of 4.
    reply.Tile({30, -kReplyHeight / 2}, {kPostWidth - 60, kReplyHeight - 4}, palette::kPaper);
    portrait = reply.Picture("", {-320, -kReplyHeight / 2}, kReplyPortraitSize);
    reply.Text(replier, {-292, -kReplyHeight / 2}, text::kEntry.Sized(20).Left());
    reply.Text(text, {-130, -kReplyHeight / 2}, text::kBody.Sized(20).Left().Within(480));
    return reply.GetNode();
}

void AddHerPost(Ui feed, HomeInternetScript& board, const Names& names) {
    const Ui post = feed.Group("ZelvirePost");
    board.ZelvirePost = post.GetNode();
    // Replies tucked under her post are clipped away, not merely covered, so that nothing reads them early.
    const float middle = -kBodyHeight - kThreadDepth / 2;
    const Ui thread = Ui(post.Panel("Thread", {0, middle}, {kPostWidth, kThreadDepth})).Group("Replies", {0, -middle});
    // Both lists count replies from 1, with an empty entry at 0 to keep the indices in step.
    board.StudentReplies = {nullptr};
    board.Portraits = {nullptr};
    for (int reply = 1; reply <= HomeInternetScript::kRepliers; ++reply) {
        // The entry must exist before Reply binds a reference to it. Reply number 1 takes names[2]
        // and kReplies[0], and fills Portraits[1].
        board.Portraits.Add(nullptr);
        board.StudentReplies.Add(Reply(thread, names[reply + 1], board::kReplies[reply - 1], board.Portraits[reply]));
    }
    board.LameReply = Reply(thread, names[6], board::kLameReply, board.LamePostPortrait);

    const Ui foot = thread.Group("ReplyBox");
    foot.Tile({30, -20}, {kPostWidth - 60, 36}, kWhite);
    foot.Text("Add a reply...", {-270, -20}, text::kSmall.Sized(20).Left().Colored(palette::kInk.WithAlpha(0.5f)));
    board.ZelvireReply = foot.GetNode();

    // Added after the thread, so that it is drawn over it; its lower edge at -84 meets the top of
    // the clipping panel.
    post.Card({0, -kBodyHeight / 2}, {kPostWidth, kBodyHeight}, kWhite);
    post.Picture("home/anonymous", {-344, -42}, {56, 70});
    post.Text("Anonymous", {-300, -17}, text::kEntry.Sized(20).Left());
    post.Text("just now", {362, -17}, text::kSmall.Sized(18).Right().Colored(palette::kTeal));
    board.ZelvirePostLabel = post.Text("", {-300, -30}, text::kBody.Sized(20).TopLeft().Wrapped(660, 48));
}

void AddFeed(Ui page, HomeInternetScript& board, const Names& names) {
    // Half the panel's height of 710 is 355, so the group's origin lies on the panel's top edge
    // and posts are measured downwards from there.
    const Ui feed = Ui(page.Panel("Feed", {-230, 15}, {820, 710})).Group("Posts", {0, 355});
    // The posts all start at the feed's top, and later ones are drawn over earlier ones. The
    // second post therefore comes before the first, then hers, then the header, which reaches down
    // to -148 and hides a post of 135 completely.
    board.StudentPost2 = StudentPost(feed, "StudentPost2", names[16], board::kSecondPost, "12 agree  ·  4 replies",
                                     board.StudentPost2Portrait)
                             .GetNode();
    board.StudentPost1 = StudentPost(feed, "StudentPost1", names[1], board::kFirstPost, "31 thank him  ·  2 replies",
                                     board.StudentPost1Portrait)
                             .GetNode();
    AddHerPost(feed, board, names);

    // Over her post, which slides out from under it.
    const Ui header = feed.Group("Header");
    header.Card({0, -75}, {kPostWidth, 146}, palette::kBlossom);
    header.Text("Tonight at school", {-360, -34}, text::kHeading.Sized(36).Left());
    header.Text("Say what you saw. Nobody here knows who you are.", {-360, -80}, text::kBody.Sized(23).Left());
    header.Text("You write here as Anonymous", {-360, -118}, text::kSmall.Sized(19).Left().Colored(palette::kTeal));
}

void AddSidebar(Ui page) {
    const Ui side = page.Group("Sidebar", {440, -160});
    side.Card({}, {420, 380}, kBoard);
    side.Text("Talked about tonight", {0, 150}, text::kEntry.Sized(26));
    side.Rule({0, 122}, 360);
    // Tags step down by 56: four of them end at -88, while a fifth at -144 would run into the line
    // at -156.
    float y = 80;
    for (const char* tag : board::kTrending) {
        side.Text(tag, {-170, y}, text::kEntry.Sized(24).Left());
        y -= 56;
    }
    side.Text("Be kind. Or at least be anonymous.", {0, -156}, text::kSmall.Sized(18).Colored(palette::kInk));
}

/// The editor's contents lie about (-185, -140) of its node, so that easing the node between its two placements
/// takes it from the sidebar's top to the middle of the page.
void AddEditor(Ui page, HomeInternetScript& board) {
    const Vec2 middle(-185, -140);
    // Holder, editor and contents add up to 450 + 175 - 185 = 440 and 400 - 10 - 140 = 250 on the
    // page, in one column with the sidebar at x 440 and above its top edge at 30.
    const Ui holder = page.Group("EditorHolder", {450, 400});
    const Ui editor = holder.Group("NewPost", {175, -10});
    board.NewPost = editor.GetNode();
    editor.Card(middle, {400, 170}, kWhite);
    editor.Text("New anonymous post", middle + Vec2(0, 64), text::kEntry.Sized(20));
    editor.Text("Seen something? Tell the school.", middle + Vec2(0, 4), text::kBody.Sized(17));

    const Ui sentence = editor.Group("NewPostText");
    board.NewPostText = sentence.GetNode();
    // Relative to the middle this patch spans 48 to -76, so it covers the invitation at 4 and
    // leaves the title at 64 in view.
    sentence.Patch(middle + Vec2(0, -14), {384, 124}, kWhite);
    // One lead for each field, so kFields must not exceed three.
    constexpr const char* kLeads[] = {"Today, I saw", "in", "She was"};
    board.Highlights = {nullptr};
    board.PostLabels = {nullptr};
    // Fields count from 1, like the lists' empty first entries, and sit at 30, -8 and -46 about
    // the middle. The order matters within a field: the highlight goes over the tile but under the
    // words.
    for (int field = 1; field <= HomeInternetScript::kFields; ++field) {
        const Vec2 line = middle + Vec2(0, 30 - 38.0f * static_cast<float>(field - 1));
        sentence.Text(kLeads[field - 1], line + Vec2(-184, 0), text::kBody.Sized(16).Left());
        sentence.Tile(line + Vec2(52, 0), {264, 30}, palette::kPaper);
        board.Highlights.Add(sentence.Patch(line + Vec2(52, 0), {264, 30}, palette::kGold));
        board.PostLabels.Add(sentence.Text("", line + Vec2(52, 0), text::kEntry.Sized(16).Within(250)));
    }
}

void AddPickList(Ui page, HomeInternetScript& board) {
    const Ui list = page.Group("Menu", {0, 60});
    // Scaled to nothing, the list is built but invisible until the scale is raised.
    list->SetLocalScale(0);
    board.Menu = list.GetNode();
    list.Card({}, {600, 470}, kBoard);
    // Only the number of rows matters here; the words are filled in later through MenuLabels. Ten
    // rows from 180 in steps of 40 would end at -180, inside the card's lower edge at -235.
    std::vector<std::string> rows(HomeInternetScript::kChoices);
    const Menu menu = list.List(rows, {.Top = 180, .Step = 40, .Width = 540, .Style = text::kEntry.Sized(26)});
    board.MenuHighlight = menu.Cursor;
    board.MenuLabels = menu.Labels;
}

void AddHints(Ui page, HomeInternetScript& board) {
    // The indices below follow the order of this list, so a hint inserted or moved here must be
    // moved there too. The first caption is handed over twice: as a label, whose words can change,
    // and as a node, which can be shown or hidden. The board gets no reference to "Back".
    const HintRow& row = page.Hints(
        {{Control::A, "Write"}, {Control::LeftRight, "Change"}, {Control::X, "Post"}, {Control::B, "Back"}}, {0, -385});
    board.InternetPrompts = row.GetNode();
    board.AcceptLabel = row.Hints[0].Caption;
    board.WriteLabel = row.Hints[0].Caption->GetNode();
    board.WriteIcon = row.Hints[0].Glyph->GetNode();
    board.ChangeLabel = row.Hints[1].Caption->GetNode();
    board.ChangeIcon = row.Hints[1].Glyph->GetNode();
    board.PostLabel = row.Hints[2].Caption->GetNode();
    board.PostIcon = row.Hints[2].Glyph->GetNode();
}

}  // namespace

HomeInternetScript& AddComputer(const House& house, Node& computer) {
    auto& board = house.AddActivity<HomeInternetScript>(kComputer, computer);
    // The board stays off until the hub calls its opener. The opener is set after AddActivity so
    // that it replaces any that was registered there, and it holds a reference, so the board must
    // outlive it.
    board.SetEnabled(false);
    house.Hub.Openers[kComputer] = [&board] { board.SetEnabled(true); };
    board.PromptBar = house.Screen.PromptBar;
    // Cleared first, so that the choices are exactly those of the two tables, in their order,
    // whatever the script starts with.
    board.Locations.Clear();
    board.Actions.Clear();
    for (const char* place : board::kPlaces) board.Locations.Add(place);
    for (const char* action : board::kActions) board.Actions.Add(action);

    const Names names;
    const Ui page = Ui(*board.HomeWindow).ClearOfTouch(1360);
    page.Card({0, 10}, {1360, 860}, palette::kPaper);
    page.Patch({0, 408}, {1336, 46}, palette::kTeal);
    // Outlined, so that they still read when the love-sick mode turns the bar and the letters red.
    page.Text("Hallways", {-640, 408}, text::kHud.Sized(30).Left());
    page.Text("the school's own board, after dark", {640, 408}, text::kHud.Sized(22).Right());
    AddFeed(page, board, names);
    AddSidebar(page);
    // Added between the page and the editor: it dims the feed and the sidebar but leaves the
    // editor, the pick list and the hints at full brightness.
    board.BG = page.Patch({0, 10}, {1360, 860}, palette::kInk.WithAlpha(0.55f)).GetNode();
    AddEditor(page, board);
    AddPickList(page, board);
    AddHints(page, board);
    return board;
}

// A separate step because the phone and its grid are built apart from the computer. The link runs
// both ways, and grid.StudentDaro must already be set, since it is followed here.
void LinkComputer(HomeInternetScript& board, PauseScreenScript& phone, StudentDaroMenuScript& grid) {
    board.PauseScreen = phone;
    board.StudentDaroMenu = grid;
    grid.StudentDaro->HomeInternet = board;
}

}  // namespace zv
