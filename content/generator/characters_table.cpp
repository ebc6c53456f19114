// The character description table: one line of traits per roster row.
#include <array>

#include "content/generator/characters.hpp"

namespace tv::artgen {

namespace {

using enum Build;
using enum Outfit;
using enum Pattern;
using enum Hair;
using enum Face;
using enum Tail;
using enum Wings;
using enum Cape;
using enum Topper;
// Short name for an unused palette role, which keeps the columns below narrow. Real colours have a
// zero top byte, so none can equal it. It differs from 0, which is plain black: in row 2 the eye
// is A and paletteText swaps in a fill colour, while the accent is 0 and comes out as 0,0,0. The
// seven colour columns are filled by position in the order main, belly, shell, color, xcolor, eye,
// accent. They share one integer type, so two swapped colours still compile, whereas two swapped
// enum columns do not.
constexpr std::uint32_t A = kAbsent;

// Skin tones.
constexpr std::uint32_t kPale = 0xF7D7C0, kFair = 0xF2C6A4, kTan = 0xD9A071, kBrown = 0xA8693F,
                        kDeep = 0x7A4A2C, kOlive = 0xCFAE7E, kGreen = 0x9CCB7A, kBlue = 0x9CB8E8,
                        kLilac = 0xC9A8E6, kMetal = 0xB8C4CE, kFur = 0xC8A27A, kGhost = 0xDCEBF5;

// clang-format off
const std::array<Traits, 123> kListed = {{
  {},
  /*1*/   {"Ambrose", "Amb", "rose", Slim, Robe, Stripes, Bald, LongBeard, NoTail, NoWings, LongCape, NoTopper, 0xE8E8F0, kFair, A, 0x6A4FB0, 0xE0B040, 0x4A7FC0, 0xC0C0D0},
  /*2*/   {"Brix", "Br", "ix", Slim, Jacket, Plain, Quiff, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x3A2A20, kTan, 0x2E3550, 0xC03A2E, 0xF0F0F0, A, 0},
  /*3*/   {"Calder", "Cal", "der", Stocky, Armour, Emblem, Helmet, Shaven, NoTail, NoWings, ShortCape, NoTopper, A, kFair, 0x58606A, 0xA8B0BA, 0xB03030, 0x50A0E0, 0x9AA4B0},
  /*4*/   {"Dovetta", "Dove", "tta", Small, Tunic, Dots, Twintails, Shaven, NoTail, Fairy, NoCape, Bow, 0xF59AC0, kPale, 0x7048A0, 0xF0E0F8, 0xE05090, 0x40B0A0, 0xA0E8F0},
  /*5*/   {"Fenwick", "Fen", "wick", Average, Hoodie, Plain, Shaggy, Shaven, Fox, NoWings, NoCape, NoTopper, 0xC8702A, kFair, 0x404858, 0x3E8A5A, A, 0x7A5020, 0xD8823A},
  /*6*/   {"Gorrum", "Gor", "rum", Beast, Armour, Plain, Bald, Shaven, Lizard, NoWings, NoCape, Horns, A, kGreen, 0x4A3A30, 0x8A6A40, 0x603028, 0xE0C030, 0xD8D0B0},
  /*7*/   {"Jaspin", "Jas", "pin", Slim, Hoodie, Zigzag, Hood, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kTan, 0x303040, 0x2F6E8E, 0xE0C040, 0x80E0A0, 0x2F6E8E},
  /*8*/   {"Kestra", "Kes", "tra", Tall, Armour, Plain, Ponytail, Shaven, NoTail, Feather, NoCape, NoTopper, 0xB0342A, kFair, 0x3C4450, 0xD8D8E0, 0x2850A0, 0x3A7A40, 0xF4F0E8},
  /*9*/   {"Mobbin", "Mob", "bin", Small, Overalls, Plain, Short, Shaven, NoTail, NoWings, NoCape, Cap, A, kPale, 0x3860B0, 0xE8D050, 0xD04030, 0x6A4A30, 0x8A5030},
  /*10*/  {"Nubbs", "Nub", "bs", Stocky, Tunic, Checks, Bald, Moustache, NoTail, NoWings, NoCape, NoTopper, 0x5A3A28, kBrown, 0x5A4A38, 0xD89A40, 0x6A8040, A, 0},
  /*11*/  {"Orwin", "Or", "win", Robot, Armour, Stripes, Bald, Shaven, Cable, NoWings, NoCape, Antenna, A, A, 0x505A68, 0xE0A030, 0x40A0D0, 0x40F0F0, 0x707A88},
  /*12*/  {"Pelko", "Pel", "ko", Average, Jacket, Zigzag, Crest, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kFair, 0x2A2A30, 0x8040A0, 0x40C0C0, 0x804020, 0xE03A4A},
  /*13*/  {"Rudgar", "Rud", "gar", Stocky, Armour, Plain, Helmet, Beard, NoTail, NoWings, TatteredCape, Horns, 0xC06A28, kFair, 0x604830, 0x8A8A90, 0x8A3020, 0x3070B0, 0xA8A8B0},
  /*14*/  {"Sabine", "Sab", "ine", Slim, Robe, Emblem, Long, Shaven, NoTail, NoWings, NoCape, Flower, 0x2A2040, kOlive, A, 0x3AA08A, 0xE8C060, 0x8060C0, 0xF08AB0},
  /*15*/  {"Tobiah", "Tob", "iah", Stocky, Robe, Stripes, Bowl, Mutton, NoTail, NoWings, NoCape, NoTopper, 0x8A8A8A, kPale, 0x30303A, 0x5A3A6A, 0xC0A040, 0x506080, 0},
  /*16*/  {"Umbrel", "Umb", "rel", Tall, Robe, Plain, Hood, Shaven, NoTail, NoWings, LongCape, NoTopper, A, kLilac, A, 0x3A3050, 0x9A70E0, 0xF0D040, 0x2A2440},
  /*17*/  {"Vesk", "Ve", "sk", Slim, Jacket, Zigzag, Flame, Shaven, Devil, Bat, NoCape, NoTopper, A, 0xE8907A, 0x302028, 0xA02828, 0xF0A020, 0xF0E040, 0xF06A20},
  /*18*/  {"Wrenna", "Wren", "na", Small, Tunic, Dots, Buns, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x7A3A20, kFair, 0x4A6A3A, 0xF0D8A0, 0x3A8A6A, 0x3A8AC0, 0},
  /*19*/  {"Yorrick", "Yor", "rick", Tall, Armour, Emblem, Helmet, Shaven, NoTail, NoWings, LongCape, NoTopper, A, kPale, 0x505868, 0xD8DCE4, 0x2848A0, 0x5080C0, 0xC0C8D4},
  /*20*/  {"Zuma", "Zu", "ma", Small, Tunic, Zigzag, Leafy, Shaven, NoTail, Fairy, NoCape, NoTopper, A, kGreen, 0x6A4A2A, 0xE0A040, 0x70B040, 0x8A4A1A, 0x58A040},
  /*21*/  {"Ansel", "An", "sel", Average, Suit, Plain, Short, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kFair, 0x2A3040, 0xF0F0F0, 0x3050A0, 0x4080C0, 0xE8C060},
  /*22*/  {"Bartholo", "Bart", "holo", Tall, Armour, Plain, Helmet, Shaven, NoTail, NoWings, LongCape, Crown, A, kFair, 0x605040, 0xC8B070, 0x802828, 0x406030, 0xD0B050},
  /*23*/  {"Cindra", "Cin", "dra", Slim, Robe, Plain, Hood, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kFair, A, 0x803030, 0xE0A030, A, 0x803030},
  /*24*/  {"Dagny", "Dag", "ny", Average, Tunic, Checks, Braid, Shaven, NoTail, NoWings, ShortCape, NoTopper, A, kPale, 0x5A4030, 0x3A6AA0, 0xC04030, 0x5090D0, 0xE8C070},
  /*25*/  {"Fizzwick", "Fizz", "wick", Small, Overalls, Dots, Crystal, Shaven, NoTail, Jet, NoCape, Goggles, A, kBlue, 0x503878, 0xF0B030, 0x40C0A0, 0xF0F060, 0x60D8F0},
  /*26*/  {"Grizzel", "Griz", "zel", Beast, Overalls, Plain, Bald, Shaven, Fox, NoWings, NoCape, Ears, A, kFur, 0x3A5A30, 0x9A7040, 0xC0A060, 0x3A2A10, 0x8A5A30},
  /*27*/  {"Jorund", "Jor", "und", Stocky, Tunic, Stripes, Bald, LongBeard, NoTail, NoWings, ShortCape, Band, 0xD8D0C8, kTan, 0x4A3A2A, 0x8A4A2A, 0x3A6A5A, 0x3A6AA0, 0xA03A2A},
  /*28*/  {"Kaida", "Kai", "da", Slim, Robe, Plain, Hood, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kFair, A, 0x406080, A, A, 0x406080},
  /*29*/  {"Marlo", "Mar", "lo", Average, Jacket, Stripes, Wavy, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x3A7AD0, kFair, 0x383A48, 0xF0EAD8, 0x2A6AB0, 0x2A9A8A, 0},
  /*30*/  {"Nixie", "Nix", "ie", Small, Tunic, Plain, Bob, Shaven, NoTail, Fairy, NoCape, NoTopper, 0x60D0E0, kPale, 0x4060A0, 0xE0F0F0, A, A, 0xB0F0F8},
  /*31*/  {"Orrin", "Orr", "in", Average, Tunic, Emblem, Curly, Shaven, NoTail, NoWings, NoCape, Band, 0xD8A040, kFair, 0x2A3A70, 0xF08A20, 0x3050C0, 0x3A8A4A, 0},
  /*32*/  {"Ryden", "Ry", "den", Average, Jacket, Plain, Spiky, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x2A2430, kFair, 0x283048, 0x2A6AC0, 0xF0C030, 0x3A3A3A, 0},
  /*33*/  {"Ryden Kai", "Ry", "kai", Average, Armour, Plain, Spiky, Shaven, NoTail, NoWings, ShortCape, NoTopper, 0x2A2430, kFair, 0x402A50, 0x8A4AC0, 0xE0E0E8, 0x4A3A6A, 0xE8E0F0},
  /*34*/  {"Sorrel", "Sor", "rel", Tall, Robe, Zigzag, Long, Goatee, NoTail, NoWings, NoCape, NoTopper, 0x8A4A2A, kTan, A, 0x7A2A3A, 0xE0B040, 0x6A8A3A, 0},
  /*35*/  {"Tamsin", "Tam", "sin", Slim, Suit, Dots, Bob, Shaven, NoTail, NoWings, NoCape, Bow, A, kDeep, 0x2A2A38, 0xF0E8E0, 0xD03060, 0x6A3A20, 0x2A2028},
  /*36*/  {"Ryden Zero", "Ry", "zero", Average, Suit, Plain, Spiky, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x2A2430, kFair, 0x20242C, 0xE8E8EC, 0xD02A2A, 0x2A2A2A, 0},
  /*37*/  {"Ulla", "Ul", "la", Small, Tunic, Plain, Hood, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kFair, A, 0x40A060, A, A, 0x40A060},
  /*38*/  {"Varga", "Var", "ga", Beast, Armour, Stripes, Shaggy, Shaven, Cat, NoWings, TatteredCape, Ears, 0xE0E0E8, kFur, 0x3A3A48, 0x6A6A80, 0xB02A2A, 0xE0B020, 0x6A5A50},
  /*39*/  {"Sprocket", "Spro", "cket", Robot, Overalls, Stripes, Flattop, Shaven, NoTail, NoWings, NoCape, Antenna, 0x40D0E0, kMetal, 0x4A5058, 0xE07A30, 0x3A8AD0, 0x50F080, 0x808890},
  /*40*/  {"Wendel", "Wen", "del", Stocky, Overalls, Checks, Bowl, Moustache, NoTail, NoWings, NoCape, NoTopper, 0xC09040, kFair, 0x3A5A90, 0xD8C8A0, 0xB04030, 0x4A7AB0, 0},
  /*41*/  {"Yelda", "Yel", "da", Average, Robe, Plain, Hood, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kFair, A, 0x2A5040, A, A, 0x2A5040},
  /*42*/  {"Zarko", "Zar", "ko", Beast, Jacket, Zigzag, Bald, Goatee, Devil, Bat, NoCape, Horns, 0x201820, 0xD86A5A, 0x2A2028, 0x6A2A3A, 0xE0C040, 0xF0E020, 0x5A2A3A},
  /*43*/  {"Alder", "Al", "der", Tall, Tunic, Emblem, Swept, Shaven, NoTail, Feather, NoCape, NoTopper, 0xF0E0B0, kPale, 0x5A6A3A, 0xE8E4D0, 0x4A8A4A, 0x3A8A5A, 0xF8F4E8},
  /*44*/  {"Brisa", "Bri", "sa", Slim, Tunic, Stripes, Wavy, Shaven, NoTail, NoWings, ShortCape, Flower, 0xE06A40, kTan, 0x2A5A7A, 0xF0E0C0, 0x40A0C0, 0x4A3020, 0x40A0C0},
  /*45*/  {"Widget", "Wid", "get", Robot, Armour, Dots, Bald, Shaven, NoTail, Jet, NoCape, Antenna, A, A, 0x3A4048, 0x4A90D0, 0xE0E040, 0xF04A4A, 0x9098A0},
  /*46*/  {"Dynamo", "Dyna", "mo", Robot, Suit, Zigzag, Crest, Shaven, Cable, NoWings, NoCape, NoTopper, 0xF0D030, kMetal, 0x303440, 0xE06020, 0x3A6AB0, 0x40F0F0, 0x8890A0},
  /*47*/  {"Kilowatt", "Kilo", "watt", Robot, Overalls, Checks, Spiky, Shaven, NoTail, NoWings, NoCape, Goggles, 0xE04040, kMetal, 0x50505A, 0x40A060, 0xE0C030, 0xF0F080, 0x7A8088},
  /*48*/  {"Megavolt", "Mega", "volt", Robot, Armour, Emblem, Flattop, Shaven, Cable, Jet, NoCape, NoTopper, 0x8040E0, A, 0x282830, 0xE0E0E8, 0x8040E0, 0xF040F0, 0x6A6A78},
  /*49*/  {"Corvin", "Cor", "vin", Slim, Suit, Plain, Swept, Shaven, NoTail, Feather, NoCape, NoTopper, A, kPale, 0x1A1A22, 0x2A2A38, 0xB02A3A, 0x8A2A2A, 0x2A2A34},
    /*50*/  {"Dorian", "Dor", "ian", Tall, Suit, Stripes, Swept, Moustache, NoTail, NoWings, LongCape, NoTopper, 0x2A1A14, kFair, 0x2A2A30, 0x5A1A2A, 0xE0C060, 0x6A3A20, 0x5A1A2A},
  /*51*/  {"Fargo", "Far", "go", Stocky, Jacket, Plain, Short, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kTan, 0x3A3028, 0xB07A40, 0x2A2A2A, A, 0x4A3020},
  /*52*/  {"Gustav", "Gus", "tav", Stocky, Suit, Checks, Bald, Moustache, NoTail, NoWings, NoCape, NoTopper, 0x7A5A3A, kFair, 0x2A2A30, 0x3A5A3A, 0xC0A040, 0x4A6A8A, 0},
  /*53*/  {"Joss", "Jo", "ss", Average, Jacket, Zigzag, Hood, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kBrown, 0x303038, 0xD06A2A, 0xF0E0C0, 0x3A2A1A, 0xD06A2A},
  /*54*/  {"Kettle", "Ket", "tle", Stocky, Overalls, Dots, Bald, Shaven, NoTail, NoWings, NoCape, Cap, A, kPale, 0x4A7AA0, 0xF0E8D8, 0xE05A3A, 0x6AA0D0, 0xE05A3A},
  /*55*/  {"Mirabel", "Mira", "bel", Slim, Robe, Dots, Long, Shaven, NoTail, Fairy, NoCape, Star, 0xF0D060, kPale, A, 0x5A6AD0, 0xF0F0F8, 0x3A6AD0, 0xD8E8FF},
  /*56*/  {"Nerissa", "Neri", "ssa", Slim, Tunic, Zigzag, Wavy, Shaven, Lizard, NoWings, NoCape, Flower, 0x2AA0A0, kFair, 0x2A6A8A, 0xF0F0E0, 0x30A0B0, 0x2A8A8A, 0x3AB0A0},
  /*57*/  {"Oswin", "Os", "win", Stocky, Robe, Plain, Bald, Beard, NoTail, NoWings, ShortCape, NoTopper, 0xB0B0B0, kTan, A, 0x5A3A2A, 0x8A6A3A, 0x4A4A4A, 0x6A4A8A},
  /*58*/  {"Pim", "Pi", "im", Small, Tunic, Plain, Short, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kFair, A, 0x808080, A, A, 0x808080},
  /*59*/  {"Rufus", "Ru", "fus", Beast, Overalls, Plain, Bald, Shaven, Cat, NoWings, NoCape, Ears, A, kFur, 0x5A3A2A, 0x6A9A4A, A, 0x2A2A2A, 0xB07A40},
  /*60*/  {"Sigrun", "Sig", "run", Tall, Armour, Emblem, Braid, Shaven, NoTail, Feather, NoCape, Band, A, kPale, 0x4A4A58, 0xC8CCD8, 0x3A5AA0, 0x4A8AD0, 0xF0D070},
  /*61*/  {"Taro", "Ta", "ro", Average, Tunic, Emblem, Topknot, Shaven, NoTail, NoWings, NoCape, Band, 0x1E1A1E, kTan, 0x2A2A3A, 0xF0F0F0, 0xC02A2A, 0x3A2A1A, 0},
  /*62*/  {"Ulric", "Ul", "ric", Tall, Armour, Emblem, Helmet, Shaven, NoTail, NoWings, LongCape, NoTopper, A, kFair, 0x5A5048, 0xC8C8CC, 0x6A2A80, 0x3A5A90, 0xB8BCC4},
  /*63*/  {"Vonda", "Von", "da", Stocky, Tunic, Dots, Afro, Shaven, NoTail, NoWings, NoCape, Band, A, kDeep, 0x5A2A6A, 0xF0A030, 0x2AA07A, 0x3A2010, 0x2A1A18},
  /*64*/  {"Winnow", "Win", "now", Slim, Robe, Zigzag, Leafy, Shaven, NoTail, Fairy, NoCape, NoTopper, A, kGreen, A, 0xD0E070, 0x5A9A3A, 0xA05A20, 0x6AB040},
  /*65*/  {"Yuki", "Yu", "ki", Small, Hoodie, Plain, Bob, Shaven, Cat, NoWings, NoCape, Ears, 0xF0F0F8, kPale, 0x5A6A8A, 0x9AC8F0, A, 0x5A9AF0, 0xF4F4FA},
  /*66*/  {"Zephyr", "Zeph", "yr", Slim, Jacket, Stripes, Swept, Shaven, NoTail, Feather, ShortCape, NoTopper, 0x6AC0F0, kFair, 0x2A3A5A, 0xF0F4F8, 0x3A8AD0, 0x3AA0E0, 0x90D0F8},
  /*67*/  {"Ardo", "Ar", "do", Stocky, Armour, Plain, Flame, Shaven, Lizard, NoWings, NoCape, Horns, A, 0xE0907A, 0x3A2A2A, 0xA04020, 0xE0B030, 0xF0A020, 0xF05A20},
  /*68*/  {"Bellamy", "Bella", "my", Average, Suit, Checks, Curly, Shaven, NoTail, NoWings, NoCape, NoTopper, 0xA05A2A, kFair, 0x3A3A48, 0x6A9A5A, 0xE0D0A0, 0x3A7A4A, 0},
  /*69*/  {"Grumbold", "Grum", "bold", Stocky, Robe, Stripes, Bald, Shaven, NoTail, NoWings, ShortCape, NoTopper, A, kTan, A, 0x6A5A3A, 0xA03A2A, 0x2A2A2A, 0x5A3A2A},
  /*70*/  {"Wispa", "Wis", "pa", Small, Robe, Plain, Flame, Shaven, Fox, NoWings, NoCape, NoTopper, A, kGhost, A, 0xE8F4FA, 0x8AB0E0, 0x2A6AD0, 0xA8D8F8},
  /*71*/  {"Drusilla", "Dru", "silla", Tall, Robe, Zigzag, Long, Shaven, NoTail, Bat, LongCape, NoTopper, 0x1A1420, kPale, A, 0x2A1A30, 0xB02040, 0xC02040, 0x3A1A34},
  /*72*/  {"Faxon", "Fax", "on", Average, Armour, Stripes, Helmet, Shaven, NoTail, Jet, NoCape, NoTopper, A, kTan, 0x2A3A5A, 0xD8E0F0, 0x3A7AE0, 0x6A4A2A, 0x3A7AE0},
  /*73*/  {"Gideon", "Gid", "eon", Tall, Suit, Plain, Short, Mutton, NoTail, NoWings, NoCape, NoTopper, 0x6A4A2A, kFair, 0x2A2A34, 0x4A3A2A, 0xE0D0B0, 0x5A7A3A, 0x6A4A2A},
  /*74*/  {"Juno", "Ju", "no", Slim, Tunic, Emblem, Buns, Shaven, NoTail, NoWings, NoCape, Crown, A, kTan, 0x5A4A7A, 0xF0F0F8, 0xD0A030, 0x4A3A8A, 0x5A3020},
  /*75*/  {"Kiri", "Ki", "ri", Small, Tunic, Zigzag, Topknot, Shaven, Fox, NoWings, NoCape, Ears, 0xE08A3A, kFair, 0x6A3A2A, 0xF0E8D8, 0xC03A2A, 0xC08A20, 0xE89048},
  /*76*/  {"Mordecai", "Mord", "ecai", Tall, Robe, Stripes, Hood, LongBeard, NoTail, NoWings, TatteredCape, NoTopper, 0xC8C8D0, kPale, A, 0x3A3A5A, 0x8A6AC0, 0x8A8AF0, 0x2A2A44},
  /*77*/  {"Nestor", "Nes", "tor", Average, Jacket, Plain, Quiff, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kFair, 0x2A3A6A, 0x1E1E24, 0xE0E0E0, A, 0x1E1A18},
  /*78*/  {"Orla", "Or", "la", Slim, Armour, Plain, Long, Shaven, NoTail, Feather, NoCape, NoTopper, 0xE8D8A0, kFair, 0x5A6A8A, 0xF0F0F4, 0x3A70C0, 0x3A80D0, 0xF8F8FA},
  /*79*/  {"Ryden Max", "Ry", "max", Stocky, Armour, Stripes, Spiky, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x2A2430, kFair, 0x3A3A3A, 0xE07020, 0x303848, 0x3A3A3A, 0},
  /*80*/  {"Pemberton", "Pem", "berton", Stocky, Suit, Stripes, Bald, Moustache, NoTail, NoWings, NoCape, Cap, 0xD0D0D0, kFair, 0x2A2A2A, 0x7A2A2A, 0xE0E0E0, 0x4A6A8A, 0x2A2A2A},
  /*81*/  {"Tick", "Ti", "ck", Small, Overalls, Stripes, Bowl, Shaven, NoTail, NoWings, NoCape, Antenna, 0xE0A030, kPale, 0x3A6AD0, A, 0xE03A3A, 0x3A3A3A, 0x4A4A4A},
  /*82*/  {"Tock", "To", "ck", Small, Overalls, Checks, Bowl, Shaven, NoTail, NoWings, NoCape, Antenna, 0xE0A030, kPale, 0xD03A3A, A, 0x3A6AD0, 0x3A3A3A, 0x4A4A4A},
  /*83*/  {"Sunniva", "Sun", "niva", Slim, Robe, Emblem, Flame, Shaven, NoTail, Feather, NoCape, Crown, A, kTan, A, 0xF0E0B0, 0xF09A20, 0xF0A030, 0xF8B830},
  /*84*/  {"Tavish", "Tav", "ish", Average, Tunic, Checks, Curly, Beard, NoTail, NoWings, ShortCape, NoTopper, 0xC04A20, kFair, 0x3A5A3A, 0x2A6A4A, 0xC8B060, 0x4A7A3A, 0xC04A20},
  /*85*/  {"Ugo", "Ug", "go", Beast, Overalls, Plain, Bald, Shaven, Lizard, NoWings, NoCape, NoTopper, A, kGreen, 0x5A4A3A, 0xC08A40, A, 0xE0D020, 0x6A9A3A},
  /*86*/  {"Vex", "Ve", "ex", Slim, Jacket, Plain, Spiky, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x6A2A8A, kFair, 0x2A2A2A, 0x8A2A8A, A, A, 0},
  /*87*/  {"Warrick", "War", "rick", Stocky, Armour, Plain, Short, Beard, NoTail, NoWings, NoCape, NoTopper, 0x5A3A2A, kFair, 0x4A4A4A, 0x8A8A8A, A, A, 0},
  /*88*/  {"Yarrow", "Yar", "row", Average, Hoodie, Dots, Shaggy, Shaven, NoTail, NoWings, NoCape, Flower, 0x8A6A3A, kOlive, 0x5A5A3A, 0xD0C060, 0x8A9A3A, 0x6A8A2A, 0xF0F0A0},
  /*89*/  {nullptr, nullptr, nullptr, Average, Tunic, Plain, Short, Shaven, NoTail, NoWings, NoCape, NoTopper, A, A, A, A, A, A, 0},
  /*90*/  {"Ossel", "Oss", "el", Average, Robe, Emblem, Curly, Shaven, NoTail, Feather, NoCape, NoTopper, 0xF0D890, kPale, A, 0xF8F8FC, 0xE0C050, 0x5AA0F0, 0xFCFCFF},
  /*91*/  {"Zinnia", "Zin", "nia", Slim, Tunic, Dots, Ponytail, Shaven, NoTail, NoWings, NoCape, Bow, 0xD03A6A, kFair, 0x3A2A5A, 0xF0C0D0, 0xD03A6A, 0x5A3A8A, 0xF06A9A},
  /*92*/  {"Aurelio", "Aur", "elio", Tall, Suit, Emblem, Quiff, Shaven, NoTail, NoWings, ShortCape, NoTopper, 0xE0B040, kTan, 0x2A2A3A, 0x8A2A3A, 0xE0C050, 0x8A5A2A, 0x8A2A3A},
  /*93*/  {"Basil", "Bas", "il", Average, Overalls, Checks, Short, Shaven, NoTail, NoWings, NoCape, Flower, A, kFair, 0x4A6A2A, 0xF0E8D0, 0x8AB04A, 0x4A7A2A, 0x4A8A3A},
  /*94*/  {"Cosimo", "Cos", "imo", Tall, Robe, Emblem, Long, Goatee, NoTail, NoWings, LongCape, NoTopper, 0x3A2A5A, kOlive, A, 0x2A4A7A, 0xE0B040, 0x7A5AD0, 0x5A2A7A},
  /*95*/  {"Delphine", "Del", "phine", Slim, Tunic, Stripes, Wavy, Shaven, Fox, NoWings, NoCape, NoTopper, 0xB070E0, kPale, 0x4A3A7A, 0xF0E0F8, 0x8A50D0, 0x8A50D0, 0xC090F0},
  /*96*/  {"Odessa", "Od", "essa", Slim, Armour, Emblem, Long, Shaven, NoTail, Feather, NoCape, NoTopper, 0xE8D8A0, kFair, 0x5A5A7A, 0xF0F0F4, 0x6A3AB0, 0x3A80D0, 0xF8F8FA},
  /*97*/  {"Finnegan", "Finn", "egan", Average, Jacket, Stripes, Quiff, Shaven, NoTail, NoWings, NoCape, NoTopper, 0xE0C040, kFair, 0x2A3A5A, 0x3A6AC0, 0xE0E0E8, 0x3A6A9A, 0},
  /*98*/  {"Finnegan Blaze", "Finn", "blaze", Average, Jacket, Stripes, Quiff, Shaven, NoTail, NoWings, NoCape, NoTopper, 0xE0C040, kFair, 0x2A3A5A, 0x3A6AC0, 0xE0E0E8, 0x3A6A9A, 0},
  /*99*/  {"Zapper", "Zap", "per", Robot, Suit, Zigzag, Crest, Shaven, NoTail, NoWings, NoCape, NoTopper, 0xF0E030, kMetal, 0x2A2A38, 0x3A5AD0, 0xF0E030, 0x40F0F0, 0x707888},
  /*100*/ {"Ryden Prime", "Ry", "prime", Tall, Armour, Emblem, Spiky, Shaven, NoTail, NoWings, LongCape, NoTopper, 0x2A2430, kFair, 0x2A2A40, 0xE0E4EC, 0x2A8A5A, 0x3A3A3A, 0x2A8A5A},
  /*101*/ {"Gunnar", "Gun", "nar", Beast, Armour, Stripes, Bald, LongBeard, NoTail, NoWings, NoCape, Ears, 0xE8E8E8, kFur, 0x3A4A2A, 0x5A8A4A, 0x6A2A2A, 0x6A8AB0, 0x8A6A50},
  /*102*/ {"Jessamy", "Jess", "amy", Small, Tunic, Checks, Afro, Shaven, NoTail, NoWings, NoCape, Flower, 0x5A2A1A, kBrown, 0x6A3A5A, 0xF0D060, 0xD05A8A, 0x3A2010, 0xF08AB0},
  /*103*/ {"Kazimir", "Kaz", "imir", Tall, Robe, Emblem, Topknot, Moustache, NoTail, NoWings, LongCape, NoTopper, 0x1A1A22, kTan, A, 0x8A1A1A, 0xE0B040, 0x3A2A1A, 0x2A1A30},
  /*104*/ {"Morrum", "Mor", "rum", Beast, Armour, Plain, Bald, Shaven, Lizard, NoWings, NoCape, Horns, A, 0x8ABF6A, 0x3A3040, 0x6A5A9A, 0x603028, 0xE0C030, 0xD8D0B0},
  /*105*/ {"Nimbus", "Nim", "bus", Small, Robe, Dots, Curly, Shaven, NoTail, Fairy, NoCape, NoTopper, A, kPale, A, 0xD8E8F8, 0x8AB0E0, 0x5A8AD0, 0xF4F8FF},
  /*106*/ {"Oberon", "Ober", "on", Tall, Robe, Emblem, Long, Shaven, NoTail, Fairy, LongCape, Crown, A, kLilac, A, 0x3A6A4A, 0xD0B040, 0x9A60E0, 0xD8DCE8},
  /*107*/ {"Odessa Storm", "Od", "storm", Slim, Armour, Emblem, Long, Shaven, NoTail, Feather, NoCape, NoTopper, 0xE8D8A0, kFair, 0x5A5A7A, 0xF0F0F4, 0x6A3AB0, 0x3A80D0, 0xF8F8FA},
  /*108*/ {"Pippin", "Pip", "pin", Small, Hoodie, Checks, Curly, Shaven, NoTail, NoWings, NoCape, NoTopper, A, kFair, 0x2A4A2A, 0xE0D8B0, 0x3A8A3A, 0x5A8A2A, 0xE8C050},
  /*109*/ {"Ryden Ace", "Ry", "ace", Slim, Hoodie, Stripes, Spiky, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x2A2430, kFair, 0x3A3A48, 0xD03A3A, 0xF0F0F0, 0x3A3A3A, 0},
  /*110*/ {"Ryden Ace Nova", "Ry", "nova", Slim, Hoodie, Stripes, Spiky, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x2A2430, kFair, 0x3A3A48, 0xD03A3A, 0xF0F0F0, 0x3A3A3A, 0},
  /*111*/ {"Rosalind", "Ros", "alind", Slim, Robe, Plain, Long, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x8A2A2A, kFair, A, 0x8A2A5A, A, A, 0},
  /*112*/ {"Soren", "So", "ren", Average, Jacket, Plain, Short, Shaven, NoTail, NoWings, NoCape, NoTopper, 0x3A2A1A, kFair, 0x3A3A3A, 0x5A5A7A, A, A, 0},
  /*113*/ {"Thaddeus", "Thad", "deus", Stocky, Suit, Plain, Short, Moustache, NoTail, NoWings, NoCape, NoTopper, 0x5A4A3A, kFair, 0x2A2A2A, 0x4A4A4A, A, A, 0},
  /*114*/ {"Tansy", "Tan", "sy", Small, Tunic, Dots, Buns, Shaven, NoTail, NoWings, NoCape, Flower, 0xF0B040, kPale, 0x5A8A3A, 0xF8F0D0, 0xE06A3A, 0x5A9A3A, 0xF8D040},
  /*115*/ {"Tansy Bloom", "Tan", "bloom", Small, Tunic, Dots, Buns, Shaven, NoTail, Fairy, NoCape, Flower, 0xF0B040, kPale, 0x5A8A3A, 0xF8F0D0, 0xE06A3A, 0x5A9A3A, 0xF8D040},
  /*116*/ {"Vallis", "Val", "lis", Tall, Armour, Zigzag, Helmet, Shaven, NoTail, Bat, NoCape, Horns, A, kPale, 0x2A2A34, 0x4A4A5A, 0x8A2A3A, 0xD02A2A, 0x3A3A48},
  /*117*/ {"Dorrum", "Dor", "rum", Beast, Armour, Stripes, Bald, Shaven, Lizard, NoWings, NoCape, Horns, A, 0x9AC07A, 0x4A3A30, 0x8A6A40, 0x2A5A8A, 0xE0C030, 0xD8D0B0},
  /*118*/ {"Wystan", "Wy", "stan", Average, Robe, Zigzag, Flame, Shaven, NoTail, NoWings, ShortCape, NoTopper, A, kTan, A, 0xA03A2A, 0xE0A030, 0xF08A20, 0xF07A20},
  /*119*/ {"Tormund", "Tor", "mund", Tall, Armour, Plain, Helmet, Shaven, NoTail, NoWings, LongCape, NoTopper, A, kTan, 0x4A4A40, 0xB0B0B8, 0x2A6A3A, 0x4A6A3A, 0xB0B4BC},
  /*120*/ {"Zoltan", "Zol", "tan", Tall, Suit, Zigzag, Crest, Shaven, NoTail, NoWings, LongCape, NoTopper, 0x6A2AC0, kFair, 0x2A2A3A, 0x3A2A6A, 0xE0C040, 0x8A3AE0, 0x3A2A6A},
  /*121*/ {"Cassius", "Cass", "ius", Stocky, Armour, Emblem, Swept, Shaven, NoTail, NoWings, ShortCape, NoTopper, 0xC8A060, kTan, 0x5A3A2A, 0xD0A040, 0x8A1A1A, 0x8A5A20, 0x8A1A1A},
  /*122*/ {"Cassius Rex", "Cass", "rex", Stocky, Armour, Emblem, Swept, Shaven, NoTail, NoWings, ShortCape, NoTopper, 0xC8A060, kTan, 0x5A3A2A, 0xD0A040, 0x8A1A1A, 0x8A5A20, 0x8A1A1A},
}};
// clang-format on

// Rows 123 to 136 carry no name halves; the forms among them are drawn as
// their base character's traits.
struct LateRow {
  // Index of the slot in the finished table, and the value that decides where the entry goes; its
  // position in kLate has no effect. It has to lie between 123 and kRows: a smaller number would
  // overwrite a listed character, and a larger one would fall outside the array, which buildTable
  // indexes without a range check.
  int row;
  // Replaces the name copied from the base. Together with the cleared halves it is the only
  // difference between a form's traits and its base's; the bulkier look comes from figureFor,
  // which tests the row number. The text is a string literal, so the pointer stays valid for the
  // whole run.
  const char* name;
  // A nonzero value must be a row of kListed, 1 to 122, since buildTable reads the base from
  // there; a late row cannot serve as the base of another. For forms, figureBoxes asks
  // rules::baseOfForm whose palette to use, while build and clothing come from this number. The
  // two therefore have to name the same character, or the palette in the roster data would belong
  // to someone other than the traits.
  int base;  // 0: a row of its own that is never drawn
};
// The 14 entries cover rows 123 to 136 without a gap, and with the 123 slots of kListed they fill
// all 137 slots of the table. A row left out here would keep zeroed traits: a null name, a Small
// build, a Tunic, Spiky hair and black for all colours. The entries may stand in any order. Rows
// that share a base still differ from it in figure: row 131 copies Stocky from row 79 but jitters
// by its own number, and when strong its shoulders end between 88.92 and 98.04 where row 79 has 78
// to 86.
constexpr LateRow kLate[] = {
    {123, "Zoltan Storm", 120},   {124, "Taro Blaze", 61},
    {125, "Wystan Aflame", 118},  {126, "Orrin Ablaze", 31},
    {127, "Orla Radiant", 78},    {128, "Varga Rampant", 38},
    {129, "Nocturne", 0},         {130, "Ryden Surge", 32},
    {131, "Ryden Max Surge", 79}, {132, "Ryden Prime Surge", 100},
    {133, "Ryden Kai Surge", 33}, {134, "Ryden Zero Surge", 36},
    {135, "Tansy Wild", 0},       {136, "Kazimir Unbound", 103},
};

// Builds the table in two passes, first the listed characters and then the late rows, which borrow
// from the listed ones. The extra slot makes the roster row the index itself, so lookups here need
// no subtraction, unlike the image frames, which are numbered from row - 1.
std::array<Traits, kRows + 1> buildTable() {
  // The empty braces zero all slots, so a row that no pass fills holds null pointers and first
  // enumerators instead of indeterminate values. Slot 0 ends up in that state, because the first
  // entry of kListed is empty too.
  std::array<Traits, kRows + 1> t{};
  // The position in kListed becomes the row number. The numbers written in front of the lines are
  // only comments and are not checked, so a line inserted in the middle would shift all characters
  // after it, and the late rows' bases and the row numbers tested elsewhere, such as 70 and 84,
  // would then point at the wrong ones. The empty first entry is what puts Ambrose at 1 and
  // Cassius Rex at 122.
  for (std::size_t i = 0; i < kListed.size(); ++i) t[i] = kListed[i];
  // Writes slots 123 to 136, which the first pass left zeroed. If two entries named the same row,
  // the later one would win, since each pass through the loop replaces the whole slot.
  for (const LateRow& late : kLate) {
    // A reference, so the assignments below land in the table. With a copy they would be lost at
    // the end of the loop body.
    Traits& r = t[static_cast<std::size_t>(late.row)];
    // Zero can mean "no base" because row 0 is not a character, so no form could need it as its
    // base.
    if (late.base) {
      // Copies the whole struct, the base's name and halves included, which is why the three
      // assignments after the branch are needed. Row 130 first becomes a full copy of row 32, with
      // "Ryden", "Ry" and "den", and then turns into "Ryden Surge" with no halves. Changing a
      // listed character's clothing or colours thus changes its forms as well, with nothing to
      // edit in kLate.
      r = kListed[static_cast<std::size_t>(late.base)];
    } else {
      // Rows 129 and 135 come here. They get complete, valid traits although they are not drawn,
      // so figureFor and paletteText work on them as on other rows. Only belly and color hold real
      // colours, with a black accent; the absent roles take their fill colours. The palette text
      // is 255,19,252@242,198,164@0,52,246@64,64,96@240,0,0@255,136,19@0,0,0. The values are
      // positional, so a field added to Traits before the last one must be added here and in the
      // lines of kListed at the same place.
      r = Traits{nullptr, nullptr,  nullptr, Slim,   Robe,     Plain, Hood,
                 Shaven,  NoTail,   NoWings, NoCape, NoTopper, A,     0xF2C6A4,
                 A,       0x404060, A,       A,      0};
    }
    // Has to follow the branch, as both arms overwrite the entire struct and would wipe a name set
    // earlier.
    r.name = late.name;
    // Without this a form would keep its base's halves: row 123 would still carry "Zol" and "tan".
    // Null is the table's mark for a row without halves, so code that reads them has to test for
    // it before using them as text. In the other arm they are null already, and the assignment
    // changes nothing.
    r.half1 = nullptr;
    r.half2 = nullptr;
  }
  // Returned by value and kept by the static in traits, so the table is built in full before a
  // caller can see it. The names inside are pointers to string literals, and copying the array
  // leaves them valid.
  return t;
}

}  // namespace

// Hands out a reference into one shared table, so calls are cheap after the first and callers such
// as figureFor may hold on to the result; the entry does not move or change while the program
// runs. Two calls for the same row return the same object.
const Traits& traits(int row) {
  // Built on the first call and kept from then on. The language guarantees that a local static is
  // initialised once even when several threads arrive together, which matters because the icon job
  // calls drawIcon, and through it figureFor, from six threads. The table is const and only read
  // afterwards, so those threads need no lock.
  static const std::array<Traits, kRows + 1> table = buildTable();
  // The checked access throws std::out_of_range for a bad row instead of reading past the array.
  // Row 136 is the last valid one and 137 throws; a negative row also throws, because the cast
  // turns it into a huge index. Row 0 passes the check and yields the empty entry, with a null
  // name and a Small build, so a caller that mixes up row and frame numbers gets no error from it.
  return table.at(static_cast<std::size_t>(row));
}

}  // namespace tv::artgen
