#!/bin/bash
# A week played from the first screen by buttons, turning and walking alone, over one data folder, as a player who
# quits at night and comes back with Continue: a task, a club, a scheme to its end, a sabotaged event, a date, the
# castle game won, a post on the computer, a kidnapping and the basement, and Friday's end of the week. Played twice
# with one seed, both weeks must end in the same store. SHOTS=DIR keeps the pictures of the week's moments.
set -euo pipefail
drive=$1/zelvire-drive
seed=${SEED:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS:-$work}
here=$(dirname "$0")
source "$here/castle_win.bash"

# talk NAME: up to her and into the dialogue wheel.
talk() {
    cat <<SCRIPT
down LB
walk "$1"
up LB
face "$1"
hold A 0.7
until text "${2:-Say what?}" 2
SCRIPT
}
# pick HORIZONTAL VERTICAL TEXT: the wheel's segment that way, which reads TEXT.
pick() {
    printf 'axis Horizontal %s\naxis Vertical %s\nuntil text "%s" 1\npress A\naxis Horizontal 0\naxis Vertical 0\n' "$@"
}
# snap NAME: a picture of this moment, in the folder of the week being played.
snap() { echo "shot $week_shots/$1.png"; }
# taps DIRECTION N
taps() { for ((tap = 0; tap < $2; ++tap)); do echo "tap $1"; done; }
# lesson: at the classroom door, every study point into biology.
lesson() {
    cat <<SCRIPT
down LB
walk "Portal"
up LB
face "Portal"
until text "Attend Class" ${1:-5}
hold A 0.7
until text "STUDY POINTS: 5" 10
run 1.2
$(taps right 5)
expect text "STUDY POINTS: 0"
press A
SCRIPT
}
# pass_time HOURS TENS: the phone's time skip, forward by those taps of its hour and tens of minutes. The phone opens
# on its middle icon when it is first opened in a scene.
pass_time() {
    cat <<SCRIPT
press Start
run 0.6
tap up
tap right
until text "Pass Time" 1
press A
run 0.3
$(taps up "$1")
tap right
$(taps up "$2")
press A
run 0.5
SCRIPT
}
# continue_week: from the first screen to the day's morning at home.
continue_week() {
    cat <<SCRIPT
until text "Press any button" 10
run 1
press A
until scene TitleScene 20
run 1.5
press A
until scene CalendarScene 5
until text "Start the day" 5
run 0.5
press A
until text "$1" 5
SCRIPT
}
# leave_home: from her room in the morning to the school gate.
leave_home() {
    cat <<'SCRIPT'
walk "HomeTrigger1"
run 0.3
expect text "Leave"
press A
until text "Go to School" 1
press A
until scene LoadingScene 3
until scene SchoolScene 8
run 1
SCRIPT
}
# leave_school [DAY]: through the classroom door after lessons to the day's account (a picture of it for DAY), and on.
leave_school() {
    cat <<'SCRIPT'
down LB
walk "Portal"
up LB
face "Portal"
until text "Go Home" 3
hold A 0.7
until text "Once he is safely home" 40
run 1
SCRIPT
    [[ -z ${1:-} ]] || snap "$1_account"
    echo "press A"
}
# at_home: the day over, in her room at night.
at_home() {
    cat <<'SCRIPT'
until scene HomeScene 15
expect pref Night 1
run 2
SCRIPT
}
# go_home: from school to her room at night.
go_home() {
    leave_school "${FUNCNAME[1]}"
    at_home
}
# quit: the phone's way back to the title, where the player stops for the night.
quit() {
    cat <<'SCRIPT'
press Start
tap down
tap down
press A
until text "Return to the title screen?" 1
press A
until scene TitleScene 3
SCRIPT
}

monday() {
    cat "$here/new_game.drive"
    # Before class: the rival's call overheard from below the terrace, and her face photographed.
    cat <<SCRIPT
down LB
walk 7.2 0 -34.2
up LB
until event "PhoneEvent" running 300
until pref Event2 1 200
aim "Student_7 (Viveda Orizane)"
axis LT 1
aim "Student_7 (Viveda Orizane)" "Face"
press RB
until text "Send" 1
run 0.3
press X
run 1
expect pref StudentPhotographed_7 1
press B
axis LT 0
run 0.5
SCRIPT
    # Tezvin's kitten, photographed behind the school.
    talk "Student_13 (Tezvin Amaru)"
    pick -1 -1 Task
    cat <<SCRIPT
until text "there's a kitten living somewhere behind the school" 2
until text "New Task" 20
run 0.5
press A
until pref TaskStatus_13 1 2
until text "Talk" 8
down LB
walk 40.2 0 -28
up LB
face "Kitten"
axis LT 1
run 0.5
aim "Kitten" "Head"
press RB
until text "Send" 1
run 0.3
press A
until pref KittenPhoto_1 1 1
axis LT 0
run 0.5
SCRIPT
    talk "Student_13 (Tezvin Amaru)"
    pick -1 -1 Task
    cat <<SCRIPT
until text "Look at its tiny ears!" 2
$(snap monday_task)
until pref TaskStatus_13 3 12
expect pref StudentFriend_13 1
until text "Talk" 10
SCRIPT
    # A diary that the broker pays well for.
    cat <<SCRIPT
walk 33.5 0 -22
walk 31.6 0 -23.2
aim "Student_32 (Lavize Dorenka)"
axis LT 1
aim "Student_32 (Lavize Dorenka)" "Diary"
press RB
run 0.6
press X
until text "A high value target!" 1
expect pref DiaryShots 5
press B
axis LT 0
run 0.5
SCRIPT
    lesson
    cat <<SCRIPT
until text "LUNCH TIME" 10
until text "1:00 PM" 2
run 1
SCRIPT
    # The sports club, joined at lunch.
    talk SportsClubLeader "Ask what?"
    pick 1 1 Join
    cat <<SCRIPT
until text "Will you join the Sports Club?" 15
run 0.6
press X
until text "If you ever quit, the club will never take you back." 1
press X
until text "Members run faster than anyone" 1
press A
until pref Club 9 3
$(snap monday_club)
until text "Talk" 12
SCRIPT
    # The ring scheme, bought with the diary's price and carried to the counselor.
    cat <<SCRIPT
press Start
run 0.6
press A
until text "Schemes" 2
run 0.3
press A
until text "The Missing Ring" 2
tap down
run 0.2
expect text "Vovov takes off her ring"
press A
run 0.3
expect pref CurrentScheme 2
expect pref DiaryShots 0
press B
run 0.5
press B
run 0.5
press B
run 1
expect text "Take Vovov's ring while she eats lunch."
down LB
walk -2.5 12 -30.4
up LB
until event "RingEvent" running 300
until not object "Student_17 (Vovov Nelira)/Ring" 40
face "RingTableSpot Place"
until text "Take Ring" 3
hold A 0.7
run 0.3
expect pref SchemeStage_2 2
$(snap monday_ring)
$(lesson 600)
until text "CLEANING TIME" 10
run 2
down LB
walk "RivalBag"
up LB
face "RivalBag"
until text "Plant Ring" 30
hold B 0.7
run 0.3
expect pref SchemeStage_2 3
down LB
walk -26.2 0 13.1
up LB
face "Counselor"
hold A 1.5
until text "She stole something" 3
tap down
press A
until text "I'd hate to think we have a thief here at school." 3
expect pref SchemeStage_2 100
$(snap monday_counselor)
SCRIPT
    # Home, through the day's account and the rival's talk with the counselor.
    leave_school monday
    cat <<SCRIPT
until text "The guidance counselor asks Viveda" 10
run 1
press A
until text "May I take a look inside your bag?" 5
run 1
press A
until text "I would never steal from anyone!" 5
run 1
press A
until text "Written warning" 5
run 1
$(snap monday_expulsion)
press A
SCRIPT
    at_home
    # At her computer, the truth of the call posted for the school to read.
    cat <<SCRIPT
walk "HomeTrigger3"
run 0.3
expect text "Computer"
press A
run 1.5
expect text "Write"
press A
run 1
press A
run 1
tap right
tap down
run 0.3
press A
run 0.5
press A
run 0.8
expect text "Viveda Orizane"
tap right
press A
run 0.5
$(taps down 6)
press A
run 0.5
expect text "Vidozir Evor"
tap right
press A
run 0.5
$(taps down 8)
press A
run 0.5
expect text "working a night shift"
press X
until pref StudentExposed_7 1 20
run 2
$(snap monday_post)
press B
run 1
expect text "Computer"
SCRIPT
    quit
}

tuesday() {
    continue_week TUESDAY
    leave_home
    # The rival's morning cooking spoilt: she finds a bucket of water waiting in the kitchen.
    cat <<SCRIPT
down LB
walk -22.85 0 24.2
up LB
face "Bucket"
hold Y 0.7
walk -24.6 0 23.6
face -24.6 0 22
expect text "Fill Bucket"
hold A 0.7
expect text "Empty Bucket"
down LB
walk 25.5 0 14.5
up LB
face "Kitchen"
until event "CookingEvent" running 150
until event "CookingEvent" over 150
expect event "CookingEvent" 0
$(snap tuesday_sabotage)
run 3
# The phone raised, and the bucket put down.
axis LT 1
run 0.5
axis LT 0
run 3
SCRIPT
    # Viveda's puppet giant, dressed in her clean uniform.
    talk "Student_7 (Viveda Orizane)"
    pick -1 -1 Task
    cat <<SCRIPT
until text "Promise not to laugh?" 2
until text "New Task" 20
run 0.5
press A
until pref TaskStatus_7 1 2
run 3
down LB
walk 49.7 0 4.5
up LB
face "PlayerLocker"
hold A 0.7
run 0.3
until text "Gym Uniform" 1
hold Y 0.7
run 4
face "CleanUniform(Clone)"
hold Y 0.7
run 0.5
down LB
walk "SewingChair"
up LB
face "SewingMachine"
until text "Sew" 2
hold A 0.7
until pref TaskStatus_7 2 8
SCRIPT
    talk "Student_7 (Viveda Orizane)"
    pick -1 -1 Task
    cat <<SCRIPT
until text "Look at these seams!" 2
until pref TaskStatus_7 3 12
expect pref StudentFriend_7 1
until text "Talk" 10
SCRIPT
    # The headset from the computer lab, and the suitor owns to his crush.
    cat <<SCRIPT
down LB
walk -29.2 4 -11.4
up LB
until text "Take Headset" 3
hold A 2
expect pref Headset 1
SCRIPT
    talk "Student_13 (Tezvin Amaru)"
    pick -1 -1 Love
    cat <<SCRIPT
until text "View Daro" 2
tap right
tap down
run 0.3
press A
until text "Match" 1
press A
until text "Is it that obvious?" 8
expect pref SuitorProgress 1
run 3
SCRIPT
    # A date before class: both asked to the grove, and she feeds him his lines from behind the tree.
    for student in "Student_7 (Viveda Orizane)" "Student_13 (Tezvin Amaru)"; do
        talk "$student"
        pick -1 -1 Love
        echo 'until text "Help how?" 1'
        pick 1 0 Court
        echo "run 8"
    done
    cat <<SCRIPT
down LB
walk "DatingMinigame"
up LB
until text "Feed Him Lines" 60
hold A 1
until text "Oh. It's you. Did you want something?" 20
until text "Confirm" 5
run 0.5
$(taps down 2)
press A
until text "Say what?" 1
run 0.5
press A
until text "You're always so kind to everyone around you." 1
run 1
$(snap tuesday_date)
$(taps down 3)
press A
until text "See you around, then." 1
run 1.5
press A
until pref Affection 1 8
SCRIPT
    lesson
    cat <<SCRIPT
until text "LUNCH TIME" 10
until text "1:00 PM" 2
run 1
SCRIPT
    # Tovika's recipe book, found and handed back at lunch.
    talk "Student_6 (Tovika Marezu)"
    pick -1 -1 Task
    cat <<SCRIPT
until text "Would you look for it?" 12
until text "Refuse" 8
run 0.3
press A
until pref TaskStatus_6 1 2
run 3
down LB
walk 18.4 0 -1.9
up LB
face "RecipeBook"
until text "Take" 2
hold Y 1
until pref TaskStatus_6 2 1
SCRIPT
    talk "Student_6 (Tovika Marezu)"
    pick -1 -1 Task
    cat <<SCRIPT
until text "The first batch of everything is yours" 2
until pref TaskStatus_6 3 12
expect pref StudentFriend_6 1
until text "Talk" 12
run 1
SCRIPT
    # The rest of lunch passed on the phone, up to twenty past one.
    pass_time 0 2
    cat <<SCRIPT
until clock 13:20 60
$(snap tuesday_time_skip)
SCRIPT
    lesson 300
    cat <<SCRIPT
until text "BIOLOGY RANK UP" 10
expect pref BiologyGrade 1
run 1
press A
until text "CLEANING TIME" 10
run 2
SCRIPT
    # Emezi lends her his castle game to finish at home.
    talk "Student_14 (Emezi Kolvar)"
    pick -1 -1 Task
    cat <<SCRIPT
until text "the old castle game" 2
until text "New Task" 20
run 0.5
press A
until pref TaskStatus_14 1 2
until text "Talk" 8
SCRIPT
    go_home
    # At night, the castle game won on her console.
    castle_win "$week_shots"
    quit
}

# lessons: both of a day's lessons, with the lunch between them passed on the phone.
lessons() {
    lesson
    cat <<SCRIPT
until text "LUNCH TIME" 10
until text "1:00 PM" 2
run 1
$(pass_time 0 2)
until clock 13:20 60
SCRIPT
    lesson 300
    cat <<SCRIPT
until text "CLEANING TIME" 10
run 2
SCRIPT
}

# The rest of the week in one sitting. Wednesday: the nurse's key, the cabinet's tranquilizer and her syringe taken
# before class, each while the nurse looks away; after class Tovika follows her to the storage room and goes home in
# the instrument case. Thursday: the basement before school. Friday: the end of the week.
midweek() {
    continue_week WEDNESDAY
    leave_home
    cat <<SCRIPT
run 80
down LB
walk "Nurse"
up LB
until text "Pickpocket" 30
hold A 0.7
$(for ((press = 0; press < 5; ++press)); do echo answer; done)
run 1
down LB
walk "Tranquilizer"
up LB
face "CabinetDoor"
hold A 0.7
run 0.3
face "Tranquilizer"
hold A 0.7
run 0.2
expect not object "Tranquilizer"
down LB
walk -22 0 -12
up LB
until beside "Nurse" "CabinetDoor" 1.5 30
run 0.5
down LB
walk -28.9 0 -11.7
up LB
face "Syringe"
hold Y 0.7
expect armed
key 1
run 0.3
expect not armed
down LB
walk -22 0 -12
up LB
SCRIPT
    lessons
    talk "Student_6 (Tovika Marezu)"
    pick -1 1 "Ask a Favor"
    pick 0 1 "Follow Me"
    cat <<SCRIPT
run 8
down LB
walk 27.5 0 27
up LB
run 3
walk 22.9 0 27
face "Storage Room Door"
run 0.5
hold A 0.7
run 1
walk 27.3 0 27.6
key 2
run 0.5
expect armed
face "Student_6 (Tovika Marezu)"
run 0.3
walk "Student_6 (Tovika Marezu)"
face "Student_6 (Tovika Marezu)"
hold X 0.3
run 6.5
face "Student_6 (Tovika Marezu)"
until text "Drag" 2
hold B 0.7
walk 27.3 0 25.2
face "TranqCase"
until text "Hide Body" 2
hold A 0.7
run 8
$(snap wednesday_kidnapping)
walk 20 0 27
SCRIPT
    leave_school
    cat <<SCRIPT
until text "waits until the clock strikes midnight" 10
run 3
$(snap wednesday_midnight)
press A
until scene CalendarScene 10
expect pref StudentKidnapped_6 1
until text "Start the day" 5
run 0.5
press A
until text "THURSDAY" 5
expect pref Weekday 4
SCRIPT
    # Down to her in the basement before school: her questions make her late.
    cat <<SCRIPT
walk "HomeTrigger1"
run 0.3
expect text "Leave"
press A
run 1
tap down
tap down
run 0.3
press A
run 2.5
walk "HomeTrigger10"
run 0.3
until text "Prisoner" 1
press A
run 1.5
expect text "Sanity: 100%"
expect text "Ask her the same questions over and over"
press A
run 0.5
tap down
tap down
press B
run 1.5
$(snap thursday_basement)
until scene SchoolScene 15
expect pref LateForSchool 1
run 2
SCRIPT
    lessons
    go_home
    # Thursday slept away into Friday.
    cat <<SCRIPT
walk "HomeTrigger2"
run 0.3
press A
until text "Sleep until morning?" 2
$(snap thursday_bed)
press A
until scene CalendarScene 15
until text "Start the day" 5
run 0.5
press A
until text "FRIDAY" 5
SCRIPT
    friday
}

# Friday's end is the week's.
friday() {
    leave_home
    lessons
    cat <<SCRIPT
down LB
walk "Portal"
up LB
face "Portal"
until text "Go Home" 3
hold A 0.7
until text "Thank you for playtesting Zelvire!" 40
run 2
$(snap friday_week_end)
press A
until text "Begin a new week" 10
run 1
$(snap friday_heartbroken)
SCRIPT
}

# play DIR SITTING...: plays those sittings, each a run of the game, into the data folder DIR, and prints its store.
play() {
    local data=$1
    shift
    for day in "$@"; do
        if ! "$day" | "$drive" --seed "$seed" --data "$data" - >"$data.$day.out" 2>"$data.$day.log"; then
            echo "On $day:" >&2
            grep -v '^info' "$data.$day.log" | tail -5 >&2
            exit 1
        fi
    done
    echo "print prefs" | "$drive" --seed "$seed" --data "$data" - 2>/dev/null | tail -1
}

sittings=${DAYS:-monday tuesday midweek}
# The two weeks side by side, each in its own folder. They reach each moment together, so only the first takes its
# pictures where they are kept: two players writing one file at once collide.
for week in first second; do
    mkdir "$work/$week"
    week_shots=$shots
    [ $week = first ] || week_shots=$work/$week-pictures
    play "$work/$week" $sittings >"$work/$week.store" &
done
failed=0
for week in first second; do wait -n || failed=1; done
((failed == 0)) || exit 1
first=$(<"$work/first.store")
second=$(<"$work/second.store")
if [ "$sittings" = "monday tuesday midweek" ]; then
    # What the week leaves behind in the store.
    week='.Weekday == 5 and .TaskStatus_13 == 3 and .Club == 9 and .SchemeStage_2 == 100 and .StudentExposed_7 == 1
          and .TaskStatus_14 == 2 and .Affection > 0 and .StudentKidnapped_6 == 1 and .BiologyGrade == 1'
    jq -e "$week" <<<"$first" >/dev/null || { echo "The week's store lacks what was done:"; jq -c . <<<"$first"; exit 1; }
fi
[ "$first" = "$second" ] || {
    echo "The two weeks ended in different stores:"
    diff <(jq -S . <<<"$first") <(jq -S . <<<"$second") | head -20
    exit 1
}
