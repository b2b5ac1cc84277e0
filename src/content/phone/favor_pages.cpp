/*
 * Builds the phone's favour pages: a menu of shops, the services and drops shops themselves, and
 * the broker's chat. The two shops share one layout, made by AddShopPage from a table of entries,
 * and their scripts then receive the labels and the table's columns. Entries count from 1
 * throughout, with slot 0 as a filler. AddFavorPages builds the four pages first and only then
 * joins them, since their scripts refer to one another, and last registers the menu with the
 * phone.
 */
#include "content/phone/favor_pages.h"

#include "content/phone/phone_menu.h"
#include "content/ui/interface.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/favors/shop_rows.h"

namespace zv {
namespace {

struct ShopEntry {
    const char* Name;
    const char* Description;
    /// For a service: how often, or why not.
    const char* Limit = "";
    int Cost;
    bool Active = true;
};

// The order matters: an entry's place, counted from 1, is its id and also picks its icon. Good
// Word is 1 and uses favors/service-1, and Dark Secret is 4. Moving an entry therefore means
// renaming icons too.
const ShopEntry kServices[] = {
    {.Name = "Good Word",
     .Description =
         "I'll have a few friends say nice things about you today. Your reputation rises by 10 when it next settles.",
     .Limit = "Once a day",
     .Cost = 5},
    {.Name = "Student Profiles",
     .Description = "Everything I know about everyone at school today. Their pages open in your phone's student list.",
     .Limit = "Once a day",
     .Cost = 10},
    {.Name = "Staff Timetable",
     .Description = "Where every teacher will be, hour by hour. I'm still putting this one together.",
     .Limit = "Not available yet",
     .Cost = 15,
     .Active = false},
    {.Name = "Dark Secret",
     .Description = "Something about Viveda that the counselor would love to hear. I'll text you the details.",
     .Limit = "Once a day",
     .Cost = 20},
};

// Drops leave Limit and Active at their defaults, because AddDrops does not pass those two on.
// Icons follow the order here as well, from favors/drop-1.
const ShopEntry kDrops[] = {
    {.Name = "Bleach",
     .Description = "A bottle of bleach. Pour it into a bucket of water and the mop cleans anything.",
     .Cost = 5},
    {.Name = "Cigarettes",
     .Description = "A pack of cigarettes. Found in the wrong bag, they get somebody into real trouble.",
     .Cost = 10},
    {.Name = "Jerry Can", .Description = "A can of petrol. Mind where you pour it.", .Cost = 15},
};

constexpr float kRowsScale = 3;
constexpr float kShopsScale = 1.6f;
constexpr Vec2 kRowsAt{-300, -280};
constexpr float kRowWidth = 640;
/// The middle of the card that describes the chosen entry.
constexpr float kDetailX = 380;

/// Rows and their highlight, where the shop's logic puts them.
struct ShopPage {
    Ui Page;
    Node& Highlight;
    Label& ShotCount;
    Picture& Icon;
    Label& Description;
    // Both begin with a null slot, so that a row's id is also the index of its labels.
    Array<Ref<Label>> Names{nullptr}, Costs{nullptr};
};

// Turns a row's place inside the scaled Rows group into page units. A ShopRowY of -10, for
// example, would give -280 + 3 * -10 = -310. Labels placed with it line up with the highlight,
// which lives in that group.
float RowY(int id) {
    return kRowsAt.y + kRowsScale * ShopRowY(id);
}

ShopPage AddShopPage(PauseScreenScript& phone, std::string_view name, const char* column,
                     std::span<const ShopEntry> entries) {
    const Ui page = AddSidewaysPage(phone, name);
    page.Ribbon(std::string(name), {-300, 405}, 460, palette::kVermilion);
    page.Card({-300, 150}, {kRowWidth + 30, 400});
    page.Patch({-300, -190}, {kRowWidth + 30, 100}, palette::kPaper);
    page.Sprite("ShotDiary", {-590, -190}, Vec2(64));
    page.Text("Diary shots", {-540, -190}, text::kEntry.Left());
    Label& shots = page.Text("0", {-20, -190}, text::kDigits.Sized(52).Colored(palette::kVermilion).Right());
    const Ui rows = page.Group("Rows", kRowsAt);
    rows->SetLocalScale(kRowsScale);
    Node& highlight = rows.Group("Highlight", {0, ShopRowY(1)}).GetNode();
    // The cursor sits inside a group enlarged 3 times, so it is shrunk to a third and its 640 by
    // 62 stay true page units.
    Ui(highlight).Cursor({}, {kRowWidth, 62}).SetLocalScale(1 / kRowsScale);

    page.Card({kDetailX, 30}, {560, 720});
    ShopPage shop{page, highlight, shots, page.Picture("", {kDetailX, 230}, Vec2(230)),
                  page.Text("", {kDetailX, -70}, text::kBody.Wrapped(480))};
    const TextStyle heading = text::kSmall.Sized(24).In(Font::Bold).Colored(palette::kTeal);
    // The headings use row 0, the place just before the first entry, so they follow the rows if
    // the spacing changes.
    page.Text(column, {-590, RowY(0) - 10}, heading.Left());
    page.Text("COST", {-40, RowY(0) - 10}, heading.Right());
    for (int id = 1; id <= std::ssize(entries); ++id) {
        const float y = RowY(id);
        // The labels hang on the page and not in Rows, or their text would be enlarged 3 times.
        // They start blank, and Describe hands them to the shop's script.
        shop.Names.Add(page.Text("", {-590, y}, text::kEntry.Left()));
        shop.Costs.Add(page.Text("", {-40, y}, text::kEntry.Right().Colored(palette::kTeal)));
    }
    page->Add<AudioSource>();
    return shop;
}

/// The columns that both shops have, each from 1 with slot 0 empty.
struct ShopColumns {
    Array<std::shared_ptr<Texture>>& Icons;
    Array<int>& Costs;
    Array<std::string>& Descs;
    Array<std::string>& Names;
};

// Overwrites all four columns with their slot 0 and then appends one value to each per entry, so
// they stay equally long and one id reads across them. The id is raised before it is used, which
// makes the first icon number 1.
void FillColumns(const ShopColumns& columns, std::span<const ShopEntry> entries, std::string_view icon) {
    columns.Icons = {nullptr};
    columns.Costs = {0};
    columns.Descs = columns.Names = {""};
    int id = 0;
    for (const ShopEntry& entry : entries) {
        columns.Icons.Add(Texture::Named(fmt::format("favors/{}-{}", icon, ++id)));
        columns.Costs.Add(entry.Cost);
        columns.Descs.Add(entry.Description);
        columns.Names.Add(entry.Name);
    }
}

// A template, because the two shop scripts are separate types that share these field names. It
// copies the label arrays, so the page must have its rows by now.
template <class Shop>
void Describe(Shop& shop, const ShopPage& page) {
    shop.Highlight = page.Highlight;
    shop.ShotCount = page.ShotCount;
    shop.NameLabels = page.Names;
    shop.CostLabels = page.Costs;
    shop.DaroUnavailable = "broker_unavailable";
    shop.DaroPurchase = "broker_purchase";
    shop.DaroAfford = "broker_afford";
}

ServicesScript& AddServices(PauseScreenScript& phone) {
    ShopPage page = AddShopPage(phone, "Services", "SERVICE", kServices);
    auto& shop = page.Page->Add<ServicesScript>();
    Describe(shop, page);
    shop.ServiceIcon = page.Icon;
    shop.ServiceDesc = page.Description;
    shop.ServiceLimit = page.Page.Text("", {kDetailX, -280}, text::kEntry.Colored(palette::kVermilion));
    FillColumns({shop.ServiceIcons, shop.ServiceCosts, shop.ServiceDescs, shop.ServiceNames}, kServices, "service");
    // These two columns belong to services alone, so they are filled here, with the same empty
    // slot 0 as the shared ones.
    shop.ServiceActive = {false};
    shop.ServiceLimits = {""};
    for (const ShopEntry& entry : kServices) {
        shop.ServiceActive.Add(entry.Active);
        shop.ServiceLimits.Add(entry.Limit);
    }
    return shop;
}

DropsScript& AddDrops(PauseScreenScript& phone) {
    ShopPage page = AddShopPage(phone, "Drops", "DROP", kDrops);
    auto& shop = page.Page->Add<DropsScript>();
    Describe(shop, page);
    shop.DropIcon = page.Icon;
    shop.DropDesc = page.Description;
    // Where the services page shows a limit that changes with the entry, this page has one fixed
    // line, so no field keeps it.
    page.Page.Text("It falls from my window, on the east side of the north-east wing.", {kDetailX, -280},
                   text::kSmall.Wrapped(480).Colored(palette::kVermilion));
    FillColumns({shop.DropIcons, shop.DropCosts, shop.DropDescs, shop.DropNames}, kDrops, "drop");
    return shop;
}

FavorMenuScript& AddMenu(PauseScreenScript& phone) {
    const Ui page = AddSidewaysPage(phone, "Favors");
    page.Picture("phone/portrait-broker", {-560, 380}, Vec2(120));
    page.Text("Vuvo-zovi", {-475, 405}, text::kHeading.Left());
    page.Text("Favours for diary shots. No questions asked.", {-475, 350}, text::kBody.Left());

    auto& menu = page->Add<FavorMenuScript>();
    // The logic spaces the shops 250 apart.
    const Ui shops = page.Group("Shops", {0, -40});
    shops->SetLocalScale(kShopsScale);
    constexpr std::pair<const char*, const char*> kShops[] = {
        {"Schemes", "favors/schemes"}, {"Services", "favors/services"}, {"Drops", "favors/drops"}};
    // The loop steps x before using it, so starting two spacings to the left puts the three cards
    // at -250, 0 and 250. The highlight starts on the first of them.
    float x = -2 * FavorMenuScript::kShopSpacing;
    for (const auto& [name, icon] : kShops) {
        x += FavorMenuScript::kShopSpacing;
        shops.Card({x, 0}, {224, 300});
        shops.Picture(icon, {x, 35}, Vec2(150));
        shops.Text(name, {x, -95}, text::kEntry.Sized(30));
    }
    menu.Highlight = shops.Cursor({-FavorMenuScript::kShopSpacing, 0}, {244, 320});
    page->Add<AudioSource>("favor_open");
    return menu;
}

}  // namespace

FavorPages AddFavorPages(PauseScreenScript& phone, Node& bubble) {
    FavorMenuScript& menu = AddMenu(phone);
    ServicesScript& services = AddServices(phone);
    DropsScript& drops = AddDrops(phone);
    auto& messages = AddBrokerChatPage(phone, "BrokerMessage")->Add<TextMessageManagerScript>();
    messages.Message = bubble;

    const Interface& screen = InterfaceOf(phone.GetScene());
    menu.InputManager = services.InputManager = drops.InputManager = screen.InputManager;
    menu.PromptBar = services.PromptBar = drops.PromptBar = messages.PromptBar = screen.PromptBar;
    menu.PauseScreen = messages.PauseScreen = phone;
    menu.ServicesMenu = services;
    menu.DropsMenu = drops;
    // The shops hold the menu's node where the menu holds their scripts, and the same goes for the
    // way back from messages to services.
    services.FavorMenu = drops.FavorMenu = menu.GetNode();
    services.TextMessageManager = messages;
    messages.ServicesMenu = services.GetNode();

    // The callback keeps references to the phone and the menu, so both must live as long as the
    // page can be opened. The sound it plays is the AudioSource that AddMenu put on the page.
    OfferPage(phone, PhonePage::Favors, [&phone, &menu] {
        phone.PromptBar->Open({.A = "Accept", .B = "Exit"});
        phone.OpenPage(menu.GetNode(), true);
        menu.GetNode().Get<AudioSource>()->Play();
    });
    return {menu, services, drops, messages};
}

}  // namespace zv
