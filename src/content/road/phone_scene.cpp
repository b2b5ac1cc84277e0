/*
 * Builds the phone screen and loads its script with three written conversations. Conversation
 * turns a table of lines into messages that carry a height in text lines, and BubbleTemplate makes
 * the bubbles for each height, so both depend on kMessageStyle and on the same meaning of height.
 * BuildPhoneScene lays out the handset and hands templates, messages and music to PhoneScript. The
 * name at the top is chosen here, by OtherParty from the event flags.
 */
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "home/road/phone_script.h"
#include "social/messages/text_message_script.h"
#include "social/subtitles/speaker.h"
#include "state/globals/event_globals.h"

namespace zv {
namespace {

constexpr float kBubbleWidth = 400;
constexpr float kLineHeight = 32;
constexpr float kPadding = 22;
const TextStyle kMessageStyle =
    text::kBody.Sized(kLineHeight / TextLayout::kLineHeight).TopLeft().Wrapped(kBubbleWidth - 2 * kPadding);

struct Line {
    bool FromOther;
    const char* Text;
    bool Attachment = false;
};
// Names for the first field of Line, so that a row shows which side writes it.
constexpr bool kThem = true, kHer = false;

const std::vector<Line> kOpening{
    {kThem, "You walked behind him all the way home again."},
    {kHer, "Who is this?"},
    {kThem, "Someone who notices things. Ravoza Elumi, third year. You have good taste."},
    {kHer, "What do you want?"},
    {kThem, "To be useful. You saw the girl at his side? Rinaka Tokaze. She has known him since they were small."},
    {kThem, "She means to tell him how she feels. Friday, after school, under the cherry tree on the hill."},
    {kHer, "He won't say yes."},
    {kThem, "Nobody has ever said no under that tree."},
    {kHer, "Why are you telling me?"},
    {kThem, "I trade in secrets, and a quiet school is bad for business. I'd like to see what you do with five days."},
    {kThem, "Our classmates carry diaries in their satchels. Send me photographs of them, and I will owe you favours."},
    {kHer, "And if something happened to her?"},
    {kThem, "Then I hope there were no witnesses, and that someone mopped the floor."},
    {kHer, "I understand."},
    {kThem, "I knew you would. Don't be late on Monday."},
};

const std::vector<Line> kKidnap{
    {kHer, "Mr Dorenka. Lavize did not come home."},
    {kThem, "Who is this? How did you get this number?"},
    {kHer, "Watch this.", true},
    {kThem, "No. No, no. What have you done to my daughter?"},
    {kHer, "Little, so far. The rest depends on you."},
    {kThem, "I have money. Name any sum."},
    {kHer,
     "I don't want your money. I want you to stop taking other people's. Cancel every loan on your books. Tonight."},
    {kThem, "That would ruin me."},
    {kHer, "Then keep your loans, and I will keep her."},
    {kThem, "Wait. I'll do it. Every one. Please send her home."},
    {kHer, "She will be home by morning. If you call the police, I know where she goes to school."},
};

const std::vector<Line> kBefriend{
    {kThem, "Zelvire, are you awake? The lender just phoned my dad. The debt is gone. All of it!"},
    {kHer, "I told you I would have a word with him."},
    {kThem, "That was YOU? What on earth did you say?"},
    {kHer, "I reminded him of what matters most."},
    {kThem, "Dad is crying in the kitchen. I don't know how I can ever thank you."},
    {kHer, "There is one thing. I would rather ask in person."},
    {kThem, "Anything. I mean it."},
    {kHer, "Come to my house after school. Come alone. I'll make tea."},
    {kThem, "I'll be there!"},
};

Array<PhoneScript::Message> Conversation(const std::vector<Line>& lines, Speaker other) {
    Array<PhoneScript::Message> messages;
    for (const auto& [from_other, text, attachment] : lines) {
        // An attachment takes kAttachmentHeight whatever its text, because the template of that
        // height is the one with the picture. Other texts must not wrap to more lines than that,
        // since no taller bubble is built.
        const int height = attachment ? PhoneScript::kAttachmentHeight : TextLayout::Of(text, kMessageStyle).Lines;
        messages.Add({from_other, text, height, Speech(from_other ? other : Speaker::Protagonist, text)});
    }
    return messages;
}

/// Its origin is the bottom corner on the speaker's side.
Node& BubbleTemplate(Scene& scene, bool left, int lines) {
    const Ui bubble = scene.NewTemplate("TextMessage");
    // Three lines give a height of 3 * 32 + 2 * 22 + 6 = 146.
    const Vec2 size(kBubbleWidth, lines * kLineHeight + 2 * kPadding + 6);
    // The tile is placed by its centre, so it moves up by half its height and sideways by half its
    // width to leave the origin in the corner. A left bubble 146 high is centred at (200, 73), a
    // right one at (-200, 73).
    const Ui body = bubble.Tile(size * Vec2(left ? 0.5f : -0.5f, 0.5f), size, left ? kWhite : palette::kBlossom);
    auto& message = bubble->Add<TextMessageScript>();
    // Measured from the tile's top left corner, 22 in and 25 down. The 3 is half of the spare 6 in
    // the height, so the margin below the text is 25 as well.
    message.Label = body.Text("", size * Vec2(-0.5f, 0.5f) + Vec2(kPadding, -kPadding - 3), kMessageStyle);
    if (lines == PhoneScript::kAttachmentHeight)
        message.Image = body.Picture("road/tape-still", {0, -22}, {356, 208}).GetNode();
    return bubble.GetNode();
}

const char* OtherParty() {
    // The flags are read once, while the scene is being built, so they have to be set before that.
    // If both are set the kidnap wins; if neither is, the sender stays unknown.
    if (EventGlobals::KidnapConversation) return "Dorenka Loans";
    return EventGlobals::BefriendConversation ? "Viveda Orizane" : "Unknown number";
}

}  // namespace

void BuildPhoneScene(Scene& scene) {
    AddPlainCamera(scene, palette::kInk);
    const Interface& screen = InterfaceOf(scene);
    AddSchoolHill(screen.Backdrop).Fade(Color::Hex(0x1B1E45, 0.8f));

    const Ui handset = screen.Windows.Group("Phone", {0, 40});
    handset.Card({}, {720, 960}, palette::kTeal);
    handset.Sprite("DarkCard", {}, {690, 930});
    handset.Patch({0, -42}, {654, 810}, Color::Hex(0x4A5070)).SetAlpha(0.5f);
    handset.Text(OtherParty(), {0, 410}, text::kLightHeading.Sized(40));
    const Ui thread = Ui(handset.Panel("Display", {0, -42}, {654, 800})).Group("Thread", {0, 130});
    // The thread is laid out in its own units and enlarged here: a bubble 400 wide covers 544 of
    // the display's 654.
    thread->SetLocalScale(1.36f);

    Node& node = scene.NewNode("PhoneConversation");
    node.Add<AudioSource>();
    auto& phone = node.Add<PhoneScript>();
    phone.Panel = thread.GetNode();
    phone.OldMessages = thread.Group("OldMessages").GetNode();
    // Starting at 0 makes a template's index equal to its number of lines, and the <= takes in the
    // bubble with the picture.
    for (int lines = 0; lines <= PhoneScript::kAttachmentHeight; ++lines) {
        phone.LeftMessage.Add(BubbleTemplate(scene, true, lines));
        phone.RightMessage.Add(BubbleTemplate(scene, false, lines));
    }
    phone.Messages = Conversation(kOpening, Speaker::Broker);
    phone.KidnapMessages = Conversation(kKidnap, Speaker::Headmaster);
    phone.BefriendMessages = Conversation(kBefriend, Speaker::Girl);
    phone.Jukebox = AddMusic(scene, "music/messages");
    // Keeps the music from starting by itself as soon as it is enabled.
    phone.Jukebox->PlayOnEnable = false;

    const Ui buttons = screen.Windows.Group("Buttons");
    buttons.Hints({{Control::A, "Next"}, {Control::X, "Skip"}}, {0, -492});
    phone.Buttons = buttons.GetNode();
    phone.Darkness = screen.Overlay.Fade();
}

}  // namespace zv
