#include "planning/entites/RandomObjet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <random>
#include <set>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(RandomObjet, HorsLimites, "Valeur hors limites");

namespace {

// The process's generator: seeded from the system's random source on first use unless a seed was given.
struct TGenerateurProcessus {
  std::mutex Verrou;
  std::mt19937_64 Moteur;
  bool Initialise = false;
  std::mt19937_64& Pret() {
    if (!Initialise) {
      std::random_device source;
      Moteur.seed((static_cast<uint64_t>(source()) << 32) ^ source());
      Initialise = true;
    }
    return Moteur;
  }
};

TGenerateurProcessus& GenerateurProcessus() {
  static TGenerateurProcessus generateur;
  return generateur;
}

[[noreturn]] void HorsLimitesAleatoire() { throw ERangeError(LireChaine(RandomObjet_RS_HorsLimites)); }

// Uniform in [0, 1) from 53 random bits.
double ReelDuMoteur(std::mt19937_64& AMoteur) { return static_cast<double>(AMoteur() >> 11) * 0x1.0p-53; }

// The letter groups and their weights: the vowel groups first, then the consonant groups.
struct TGroupeLettres {
  std::string_view Lettres;
  uint32_t Poids;
};
constexpr std::array<TGroupeLettres, 15> kVoyellesMot{{{"a", 20590},
                                                       {"e", 10397},
                                                       {"en", 9761},
                                                       {"in", 8456},
                                                       {"o", 3649},
                                                       {"i", 3313},
                                                       {"an", 1522},
                                                       {"u", 1056},
                                                       {"au", 917},
                                                       {"ou", 504},
                                                       {"ai", 453},
                                                       {"on", 198},
                                                       {"oe", 141},
                                                       {"eu", 96},
                                                       {"oi", 91}}};
constexpr std::array<TGroupeLettres, 40> kConsonnesMot{
    {{"r", 38553}, {"d", 35986}, {"c", 22370}, {"s", 15724}, {"p", 15145}, {"m", 12979}, {"b", 8699},  {"t", 7556},
     {"f", 7096},  {"pr", 6263}, {"v", 5878},  {"l", 5705},  {"tr", 5277}, {"h", 4567},  {"g", 3944},  {"ch", 3690},
     {"n", 2872},  {"gr", 2700}, {"cr", 2288}, {"br", 2262}, {"fr", 2192}, {"j", 1932},  {"cl", 1717}, {"pl", 1677},
     {"st", 1454}, {"fl", 1390}, {"bl", 1106}, {"sc", 933},  {"qu", 799},  {"gu", 651},  {"dr", 630},  {"gl", 610},
     {"sp", 559},  {"z", 467},   {"k", 358},   {"vr", 117},  {"y", 78},    {"w", 53},    {"x", 30},    {"kr", 8}}};

template <size_t N>
constexpr uint32_t TotalPoids(const std::array<TGroupeLettres, N>& AGroupes) {
  uint32_t total = 0;
  for (const TGroupeLettres& g : AGroupes) total += g.Poids;
  return total;
}
constexpr uint32_t kTotalVoyellesMot = TotalPoids(kVoyellesMot), kTotalConsonnesMot = TotalPoids(kConsonnesMot);
static_assert(kTotalVoyellesMot == 61144 && kTotalConsonnesMot == 226315);

// The group the drawn number falls in, walking the groups and subtracting their weights.
template <size_t N>
std::string_view GroupeTire(const std::array<TGroupeLettres, N>& AGroupes, uint32_t ATirage) {
  for (const TGroupeLettres& g : AGroupes) {
    if (ATirage < g.Poids) return g.Lettres;
    ATirage -= g.Poids;
  }
  return AGroupes.back().Lettres;
}

constexpr int32_t kTiragesMaxLongueur = 1000000;

constexpr std::string_view kSimplesMot = "bcdfghjklmnpqrstvwxz";

constexpr std::array<std::string_view, 263> kDomainesEmail{{
    ".com",    ".org",  ".net",  ".edu", ".gov",    ".mil", ".int", ".info", ".biz", ".name", ".pro", ".aero", ".coop",
    ".museum", ".mobi", ".asia", ".tel", ".travel", ".ac",  ".ad",  ".ae",   ".af",  ".ag",   ".ai",  ".al",   ".am",
    ".ao",     ".aq",   ".ar",   ".as",  ".at",     ".au",  ".aw",  ".ax",   ".az",  ".ba",   ".bb",  ".bd",   ".be",
    ".bf",     ".bg",   ".bh",   ".bi",  ".bj",     ".bm",  ".bn",  ".bo",   ".br",  ".bs",   ".bt",  ".bw",   ".by",
    ".bz",     ".ca",   ".cc",   ".cd",  ".cf",     ".cg",  ".ch",  ".ci",   ".ck",  ".cl",   ".cm",  ".cn",   ".co",
    ".cr",     ".cu",   ".cv",   ".cw",  ".cx",     ".cy",  ".cz",  ".de",   ".dj",  ".dk",   ".dm",  ".do",   ".dz",
    ".ec",     ".ee",   ".eg",   ".er",  ".es",     ".et",  ".eu",  ".fi",   ".fj",  ".fk",   ".fm",  ".fo",   ".fr",
    ".ga",     ".gd",   ".ge",   ".gf",  ".gg",     ".gh",  ".gi",  ".gl",   ".gm",  ".gn",   ".gp",  ".gq",   ".gr",
    ".gs",     ".gt",   ".gu",   ".gw",  ".gy",     ".hk",  ".hm",  ".hn",   ".hr",  ".ht",   ".hu",  ".id",   ".ie",
    ".il",     ".im",   ".in",   ".io",  ".iq",     ".ir",  ".is",  ".it",   ".je",  ".jm",   ".jo",  ".jp",   ".ke",
    ".kg",     ".kh",   ".ki",   ".km",  ".kn",     ".kp",  ".kr",  ".kw",   ".ky",  ".kz",   ".la",  ".lb",   ".lc",
    ".li",     ".lk",   ".lr",   ".ls",  ".lt",     ".lu",  ".lv",  ".ly",   ".ma",  ".mc",   ".md",  ".me",   ".mg",
    ".mh",     ".mk",   ".ml",   ".mm",  ".mn",     ".mo",  ".mp",  ".mq",   ".mr",  ".ms",   ".mt",  ".mu",   ".mv",
    ".mw",     ".mx",   ".my",   ".mz",  ".na",     ".nc",  ".ne",  ".nf",   ".ng",  ".ni",   ".nl",  ".no",   ".np",
    ".nr",     ".nu",   ".nz",   ".om",  ".pa",     ".pe",  ".pf",  ".pg",   ".ph",  ".pk",   ".pl",  ".pm",   ".pn",
    ".pr",     ".ps",   ".pt",   ".pw",  ".py",     ".qa",  ".re",  ".ro",   ".rs",  ".ru",   ".rw",  ".sa",   ".sb",
    ".sc",     ".sd",   ".se",   ".sg",  ".sh",     ".si",  ".sk",  ".sl",   ".sm",  ".sn",   ".so",  ".sr",   ".ss",
    ".st",     ".su",   ".sv",   ".sx",  ".sy",     ".sz",  ".tc",  ".td",   ".tf",  ".tg",   ".th",  ".tj",   ".tk",
    ".tl",     ".tm",   ".tn",   ".to",  ".tr",     ".tt",  ".tv",  ".tw",   ".tz",  ".ua",   ".ug",  ".uk",   ".us",
    ".uy",     ".uz",   ".va",   ".vc",  ".ve",     ".vg",  ".vi",  ".vn",   ".vu",  ".wf",   ".ws",  ".ye",   ".yt",
    ".za",     ".zm",   ".zw",
}};

}  // namespace

void InitialiserGenerateurAleatoire(uint64_t AGraine) {
  TGenerateurProcessus& g = GenerateurProcessus();
  std::lock_guard verrou(g.Verrou);
  g.Moteur.seed(AGraine);
  g.Initialise = true;
}

uint32_t TirageEntier(uint32_t N) {
  if (N == 0) return 0;
  TGenerateurProcessus& g = GenerateurProcessus();
  std::lock_guard verrou(g.Verrou);
  return std::uniform_int_distribution<uint32_t>(0, N - 1)(g.Pret());
}

double TirageReel() {
  TGenerateurProcessus& g = GenerateurProcessus();
  std::lock_guard verrou(g.Verrou);
  return ReelDuMoteur(g.Pret());
}

double TirageGaussien(double AMoyenne, double AEcartType) {
  TGenerateurProcessus& g = GenerateurProcessus();
  std::lock_guard verrou(g.Verrou);
  std::mt19937_64& moteur = g.Pret();
  double u, v, s;
  do {
    u = 2 * ReelDuMoteur(moteur) - 1;
    v = 2 * ReelDuMoteur(moteur) - 1;
    s = u * u + v * v;
  } while (s >= 1 || s == 0);
  return AMoyenne + AEcartType * u * std::sqrt(-2 * std::log(s) / s);
}

std::string TRandomMot::GetMot(int32_t ALongueurMax, int32_t ALongueurMin) {
  if (ALongueurMax == 1) return std::string(1, static_cast<char>('a' + TirageEntier(26)));
  // No length lies strictly between the two.
  if (ALongueurMax >= 2 && ALongueurMin != 0 && static_cast<int64_t>(ALongueurMin) + 1 >= ALongueurMax)
    HorsLimitesAleatoire();
  // A minimum far in the tail of the lengths would keep the draw going for ever: given up after a million draws.
  int64_t longueur;
  int32_t tirages = 0;
  do {
    if (++tirages > kTiragesMaxLongueur) HorsLimitesAleatoire();
    longueur = static_cast<int64_t>(std::trunc(TirageGaussien(9.6, 4.8)));
  } while (longueur < 1 || (ALongueurMax >= 2 && longueur >= ALongueurMax) ||
           (ALongueurMin != 0 && longueur <= ALongueurMin));
  std::string mot;
  // The first group from the whole table, then vowel and consonant groups in turn.
  uint32_t premier = TirageEntier(kTotalVoyellesMot + kTotalConsonnesMot);
  bool voyelle = premier < kTotalVoyellesMot;
  for (;;) {
    std::string_view groupe;
    if (mot.empty()) {
      groupe = voyelle ? GroupeTire(kVoyellesMot, premier) : GroupeTire(kConsonnesMot, premier - kTotalVoyellesMot);
    } else {
      // "h" alone only starts a word.
      do {
        groupe = voyelle ? GroupeTire(kVoyellesMot, TirageEntier(kTotalVoyellesMot))
                         : GroupeTire(kConsonnesMot, TirageEntier(kTotalConsonnesMot));
      } while (groupe == "h");
    }
    // A single c, f, g, p, s, t after a vowel is doubled, an r one time in two; never at the start.
    if (groupe.size() == 1 && std::string_view("cfgprst").find(groupe[0]) != std::string_view::npos && !mot.empty() &&
        kSimplesMot.find(mot.back()) == std::string_view::npos && (groupe[0] != 'r' || TirageReel() < 0.5))
      mot += groupe;
    mot += groupe;
    if (voyelle && static_cast<int64_t>(mot.size()) > longueur) break;
    voyelle = !voyelle;
  }
  // Every word is shorter than the maximum.
  if (ALongueurMax > 0 && static_cast<int64_t>(mot.size()) >= ALongueurMax)
    mot.resize(static_cast<size_t>(ALongueurMax - 1));
  return mot;
}

TRandomObjet::TypeEnsembleCardinal TRandomObjet::GetEnsembleCardinal(uint32_t AMax, uint32_t ANombre) {
  TypeEnsembleCardinal ensemble;
  for (uint32_t i = 0, n = std::min(AMax, ANombre); i < n; ++i) {
    const uint32_t valeur = 1 + TirageEntier(AMax);
    if (valeur <= 255) ensemble.set(valeur);
  }
  return ensemble;
}

uint32_t TRandomObjet::GetCardinal(int32_t AMax, std::span<const uint32_t> AExclus) {
  if (AMax < 1) HorsLimitesAleatoire();
  std::set<uint32_t> exclus;
  for (uint32_t v : AExclus)
    if (v >= 1 && v <= static_cast<uint32_t>(AMax)) exclus.insert(v);
  if (exclus.size() >= static_cast<size_t>(AMax)) HorsLimitesAleatoire();
  uint32_t valeur;
  do {
    valeur = 1 + TirageEntier(static_cast<uint32_t>(AMax));
  } while (exclus.count(valeur));
  return valeur;
}

TDateTime TRandomObjet::GetDate(TDateTime ADateAvant, TDateTime ADateApres, int32_t ANombreAppels) {
  if (ANombreAppels < 1) HorsLimitesAleatoire();
  const TDateTime bas = std::min(ADateAvant, ADateApres), haut = std::max(ADateAvant, ADateApres);
  int32_t a1, m1, j1, a2, m2, j2;
  DecoderDate(bas, a1, m1, j1);
  DecoderDate(haut, a2, m2, j2);
  int32_t n = ANombreAppels;
  // A draw from 0 to |fin - debut| div n.
  const auto tirage = [&n](int32_t debut, int32_t fin) {
    return static_cast<int32_t>(TirageEntier(static_cast<uint32_t>(std::abs(fin - debut) / n) + 1));
  };
  const int32_t annee = a1 + tirage(a1, a2);
  const int32_t moisDebut = annee == a1 ? m1 : 1, moisFin = annee == a2 ? m2 : 12;
  if (annee != a1 && annee != a2) n = 1;
  const int32_t mois = moisDebut + tirage(moisDebut, moisFin);
  const int32_t jourDebut = annee == a1 && mois == m1 ? j1 : 1;
  int32_t jourFin = j2;
  if (annee != a2 || mois != m2) {
    jourFin = JoursDansMois(annee, mois);
    n = 1;
  }
  return EncoderDate(annee, mois, jourDebut + tirage(jourDebut, jourFin));
}

std::string TRandomObjet::GetEmail(int32_t ALongueurMax) {
  const std::string_view suffixe = kDomainesEmail[TirageEntier(static_cast<uint32_t>(kDomainesEmail.size()))];
  const int32_t longueurSuffixe = static_cast<int32_t>(suffixe.size());
  int32_t local = 5;
  if (longueurSuffixe + 11 < ALongueurMax)
    local += static_cast<int32_t>(TirageEntier(static_cast<uint32_t>(ALongueurMax - longueurSuffixe - 11)));
  std::string adresse = TRandomMot::GetMot(local, 0);
  adresse += '@';
  adresse += TRandomMot::GetMot(ALongueurMax - longueurSuffixe - local - 1, 0);
  adresse += suffixe;
  return adresse;
}

TypeDomaine TRandomObjet::GetListeSemaines(int32_t ANombreElements) {
  const TypeEnsembleCardinal semaines = GetEnsembleCardinal(52, static_cast<uint32_t>(ANombreElements));
  TypeDomaine domaine;
  for (int32_t s = 1; s <= 52; ++s)
    if (semaines.test(static_cast<size_t>(s))) domaine.AjouterSemaine(s);
  return domaine;
}

int32_t TRandomObjet::GetOrdre() { return static_cast<int32_t>(TirageEntier(2147483646u)) + 1; }

std::span<const std::string_view> TRandomObjet::DomainesEmail() { return kDomainesEmail; }

}  // namespace korvo
