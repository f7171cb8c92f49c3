// Constants shared by the client, the simulator and the backend models: the
// request header and parameter names, platform names, country codes of the
// registration requests and the game's fixed tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sim/records/enums.h"

namespace Raid {

// Only nested types and static members, so no instance is needed. The constexpr values can be used
// in constant expressions, while the perk slot table is only declared here and is defined in
// shared_constants.cpp.
struct SharedConstants {
  // Client-error codes only; 419 is named ExternalServerError.
  enum class HTTP_STATUS : int32_t {
    // The numbers are the wire values, so a received status can be cast directly. The underlying
    // type is fixed, which makes casting a 200 or 500 well defined too, but the result matches
    // none of these names; a switch needs a default.
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    NotAcceptable = 406,
    ProxyAuthenticationRequired = 407,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    PreconditionFailed = 412,
    PayloadTooLarge = 413,
    URITooLong = 414,
    UnsupportedMediaType = 415,
    RangeNotSatisfiable = 416,
    ExpectationFailed = 417,
    ImATeapot = 418,
    ExternalServerError = 419,
    // The numbers are not contiguous: 420, 427 and 430 have no name, and the list jumps from 431
    // to 451. Do not iterate over it or use a value as an index.
    MisdirectedRequest = 421,
    UnprocessableEntity = 422,
    Locked = 423,
    FailedDependency = 424,
    TooEarly = 425,
    UpgradeRequired = 426,
    PreconditionRequired = 428,
    TooManyRequests = 429,
    RequestHeaderFieldsTooLarge = 431,
    UnavailableForLegalReasons = 451,
  };

  // Numbered in the order of the countries' English names, not of the codes.
  enum class COUNTRY : int32_t {
    // Ordering by country name puts some codes far from their alphabetical place: DE is 82, after
    // GE for Georgia, and CH is 218, after SE for Sweden. A new country placed by name would shift
    // every later number, so the values are written out and pinned at the end of this header.
    AF = 0,
    AX = 1,
    AL = 2,
    DZ = 3,
    AS = 4,
    AD = 5,
    AO = 6,
    AI = 7,
    AQ = 8,
    AG = 9,
    AR = 10,
    AM = 11,
    AW = 12,
    AU = 13,
    AT = 14,
    AZ = 15,
    BS = 16,
    BH = 17,
    BD = 18,
    BB = 19,
    BY = 20,
    BE = 21,
    BZ = 22,
    BJ = 23,
    BM = 24,
    BT = 25,
    BO = 26,
    BQ = 27,
    BA = 28,
    BW = 29,
    BV = 30,
    BR = 31,
    IO = 32,
    BN = 33,
    BG = 34,
    BF = 35,
    BI = 36,
    KH = 37,
    CM = 38,
    CA = 39,
    CV = 40,
    KY = 41,
    CF = 42,
    TD = 43,
    CL = 44,
    CN = 45,
    CX = 46,
    CC = 47,
    CO = 48,
    KM = 49,
    CG = 50,
    CD = 51,
    CK = 52,
    CR = 53,
    CI = 54,
    HR = 55,
    CU = 56,
    CW = 57,
    CY = 58,
    CZ = 59,
    DK = 60,
    DJ = 61,
    DM = 62,
    DO = 63,
    EC = 64,
    EG = 65,
    SV = 66,
    GQ = 67,
    ER = 68,
    EE = 69,
    ET = 70,
    FK = 71,
    FO = 72,
    FJ = 73,
    FI = 74,
    FR = 75,
    GF = 76,
    PF = 77,
    TF = 78,
    GA = 79,
    GM = 80,
    GE = 81,
    DE = 82,
    GH = 83,
    GI = 84,
    GR = 85,
    GL = 86,
    GD = 87,
    GP = 88,
    GU = 89,
    GT = 90,
    GG = 91,
    GN = 92,
    GW = 93,
    GY = 94,
    HT = 95,
    HM = 96,
    VA = 97,
    HN = 98,
    HK = 99,
    HU = 100,
    IS = 101,
    IN = 102,
    ID = 103,
    IR = 104,
    IQ = 105,
    IE = 106,
    IM = 107,
    IL = 108,
    IT = 109,
    JM = 110,
    JP = 111,
    JE = 112,
    JO = 113,
    KZ = 114,
    KE = 115,
    KI = 116,
    KP = 117,
    KR = 118,
    // XK, used for Kosovo, is a user-assigned code and not an official ISO 3166 entry, so a
    // standard country list may lack it.
    XK = 119,
    KW = 120,
    KG = 121,
    LA = 122,
    LV = 123,
    LB = 124,
    LS = 125,
    LR = 126,
    LY = 127,
    LI = 128,
    LT = 129,
    LU = 130,
    MO = 131,
    MK = 132,
    MG = 133,
    MW = 134,
    MY = 135,
    MV = 136,
    ML = 137,
    MT = 138,
    MH = 139,
    MQ = 140,
    MR = 141,
    MU = 142,
    YT = 143,
    MX = 144,
    FM = 145,
    MD = 146,
    MC = 147,
    MN = 148,
    ME = 149,
    MS = 150,
    MA = 151,
    MZ = 152,
    MM = 153,
    NA = 154,
    NR = 155,
    NP = 156,
    NL = 157,
    // AN, the Netherlands Antilles, is a withdrawn code. It keeps its number beside successors
    // such as CW and SX, because removing it and closing the gap would renumber everything after
    // it.
    AN = 158,
    NC = 159,
    NZ = 160,
    NI = 161,
    NE = 162,
    NG = 163,
    NU = 164,
    NF = 165,
    MP = 166,
    NO = 167,
    OM = 168,
    PK = 169,
    PW = 170,
    PS = 171,
    PA = 172,
    PG = 173,
    PY = 174,
    PE = 175,
    PH = 176,
    PN = 177,
    PL = 178,
    PT = 179,
    PR = 180,
    QA = 181,
    RE = 182,
    RO = 183,
    RU = 184,
    RW = 185,
    BL = 186,
    SH = 187,
    KN = 188,
    LC = 189,
    MF = 190,
    PM = 191,
    VC = 192,
    WS = 193,
    SM = 194,
    ST = 195,
    SA = 196,
    SN = 197,
    RS = 198,
    // CS is the withdrawn code of Serbia and Montenegro; RS and ME have entries of their own.
    CS = 199,
    SC = 200,
    SL = 201,
    SG = 202,
    SX = 203,
    SK = 204,
    SI = 205,
    SB = 206,
    SO = 207,
    ZA = 208,
    GS = 209,
    SS = 210,
    ES = 211,
    LK = 212,
    SD = 213,
    SR = 214,
    SJ = 215,
    SZ = 216,
    SE = 217,
    CH = 218,
    SY = 219,
    TW = 220,
    TJ = 221,
    TZ = 222,
    TH = 223,
    TL = 224,
    TG = 225,
    TK = 226,
    TO = 227,
    TT = 228,
    TN = 229,
    TR = 230,
    TM = 231,
    TC = 232,
    TV = 233,
    UG = 234,
    UA = 235,
    AE = 236,
    GB = 237,
    US = 238,
    UM = 239,
    UY = 240,
    UZ = 241,
    VU = 242,
    VE = 243,
    VN = 244,
    VG = 245,
    VI = 246,
    WF = 247,
    EH = 248,
    YE = 249,
    ZM = 250,
    ZW = 251,
  };

  // Numbered separately from COUNTRY, so convert between the two by name and never by number: AT
  // is 0 here and 14 there, where 0 is AF. The list has nineteen codes and does not include SE, PL
  // or DK, for example.
  enum class EU_COUNTRY : int32_t {
    AT = 0,
    BE = 1,
    CY = 2,
    EE = 3,
    FI = 4,
    FR = 5,
    DE = 6,
    GR = 7,
    IE = 8,
    IT = 9,
    LV = 10,
    LT = 11,
    LU = 12,
    MT = 13,
    NL = 14,
    PT = 15,
    SK = 16,
    SI = 17,
    ES = 18,
  };

  // Header and parameter names of backend requests, each named after its
  // value.
  struct RequestKeys {
    // These views refer to string literals, which live as long as the program, so they may be
    // stored without copying.
    static constexpr std::string_view Build = "Build";
    static constexpr std::string_view FBT = "FBT";
    static constexpr std::string_view Authorization = "Authorization";
    // The one constant whose name differs from its value, since an identifier cannot contain
    // hyphens.
    static constexpr std::string_view XVornSecret = "X-Vorn-Secret";
    static constexpr std::string_view Token = "Token";
    static constexpr std::string_view SlotIndex = "SlotIndex";
    static constexpr std::string_view ChestId = "ChestId";
    static constexpr std::string_view ChestELO = "ChestELO";
    static constexpr std::string_view QueueId = "QueueId";
    static constexpr std::string_view NewsId = "NewsId";
    static constexpr std::string_view Email = "Email";
    static constexpr std::string_view Username = "Username";
    static constexpr std::string_view DeviceId = "DeviceId";
    static constexpr std::string_view Checksum = "Checksum";
    static constexpr std::string_view OS = "OS";
    static constexpr std::string_view Language = "Language";
    static constexpr std::string_view TicketId = "TicketId";
    static constexpr std::string_view InGamePlayerChest = "InGamePlayerChest";
    static constexpr std::string_view PlayerChestIdx = "PlayerChestIdx";
    static constexpr std::string_view PaymentPlatform = "PaymentPlatform";
    static constexpr std::string_view Country = "Country";
    static constexpr std::string_view Lvl = "Lvl";
  };

  struct Platforms {
    // This constant and PSN compare equal, so code that branches on the value cannot tell which of
    // the two names was used.
    static constexpr std::string_view PlayStation = "PlayStation";
    // The same value under its second name.
    static constexpr std::string_view PSN = "PlayStation";
    static constexpr std::string_view Xsolla = "Xsolla";
    static constexpr std::string_view Steam = "Steam";
    static constexpr std::string_view Elixir = "Elixir";
    static constexpr std::string_view Samsung = "Samsung";
    static constexpr std::string_view Google = "Google";
    static constexpr std::string_view Apple = "Apple";
    // In lower case this is also the reserved fragment below. A search for the fragment is
    // case-sensitive, so a user name has to be lowered first: "Tolk" itself does not contain
    // "tolk".
    static constexpr std::string_view Tolk = "Tolk";
    static constexpr std::string_view Guest = "Guest";
    // Lower-case fragments a user name must not contain.
    static constexpr std::array<std::string_view, 1> ReservedNameFragments = {"tolk"};
  };

  struct Game {
    // These two numbers are the dimensions of the rarity table and the bounds of the unlock
    // search. When raising either, extend the table too: entries left out of the initializer are
    // silently set to the rarity numbered 0, not to the COUNT marker.
    static constexpr int kPerkSlots = 3;
    static constexpr int kHeroLevels = 10;
    // Row = hero level - 1; COUNT marks a slot still locked at that level.
    static const std::array<std::array<RarityType, kPerkSlots>, kHeroLevels> PerkSlotRaritiesByLevel;
    // The first hero level (from 1) at which `slot` (from 0) is open; -1 when
    // no level opens it or the slot does not exist.
    static int32_t GetPerkSlotUnlockLevel(int slot);

    // Not in numeric order: index 0 is hero_0005. Code that goes by position depends on this
    // order.
    static constexpr std::array<std::string_view, 3> DefaultHeroIds = {"hero_0005", "hero_0001", "hero_0004"};
    static constexpr std::string_view CHEST_0036 = "chest_0036";
    // The avatar of local opponents and the profile's default.
    static constexpr std::string_view DefaultAvatarId = "avatar_0015";
    // Named after the id it holds, like the chest above, so pointing it at another id calls for a
    // new name as well.
    static constexpr std::string_view HERO_VARIANT_0126 = "hero_variant_0126";
    static constexpr std::string_view HERO_VARIANT_0133 = "hero_variant_0133";
    static constexpr std::string_view HERO_VARIANT_0148 = "hero_variant_0148";

    using BATTLEPASS_TIER = BattlePassTier;

    struct Emotes {
      // The size is part of the type, so adding an id means raising the 4. If it is raised without
      // adding an id, the spare element is an empty view, and IsDefaultEmote would then accept an
      // empty string.
      static constexpr std::array<std::string_view, 4> DefaultEmoteIds = {"emote_0002", "emote_0003", "emote_0004",
                                                                          "emote_0005"};
      // Exact, case-sensitive; a null id is no default emote.
      static bool IsDefaultEmote(const std::optional<std::string>& emoteDefId);
    };
  };
};

// Numbers after gaps in the lists above, pinned: renumbering a list while
// editing it fails the build.
static_assert(ToNumber(SharedConstants::COUNTRY::XK) == 119);
// Checked at compile time in each source file that includes this header. Since the values are
// explicit, a pin guards its own entry and does not notice a change to a neighbour.
static_assert(ToNumber(SharedConstants::COUNTRY::AN) == 158);
static_assert(ToNumber(SharedConstants::COUNTRY::CS) == 199);
static_assert(ToNumber(SharedConstants::COUNTRY::ZW) == 251);
static_assert(ToNumber(SharedConstants::EU_COUNTRY::ES) == 18);
static_assert(ToNumber(SharedConstants::HTTP_STATUS::ExternalServerError) == 419);

}  // namespace Raid
