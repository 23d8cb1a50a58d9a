#include "serialisation/Valeurs/Domaine.h"

#include <bit>
#include <charconv>

#include "serialisation/Valeurs/TexteIntervalles.h"

namespace korvo {

namespace {

constexpr uint64_t M = MasqueSemainesValides;

uint64_t Bit(int32_t semaine) { return BitSemaine(semaine); }

// A week number as the decimal conversion reads it: leading blanks, an optional sign, digits; 1..52.
bool LireSemaine(std::string_view texte, int32_t& semaine) {
  size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
  if (i < texte.size() && texte[i] == '+') ++i;
  const char* debut = texte.data() + i;
  const char* fin = texte.data() + texte.size();
  if (debut == fin || *debut < '0' || *debut > '9') return false;  // negative numbers are never weeks
  int64_t v = 0;
  const auto r = std::from_chars(debut, fin, v);
  if (r.ec != std::errc() || r.ptr != fin || v < 1 || v > NombreSemainesAnnee) return false;
  semaine = static_cast<int32_t>(v);
  return true;
}

}  // namespace

TypeDomaine TypeDomaine::Intervalle(int32_t premiere, int32_t derniere) {
  TypeDomaine d;
  d.AjouterIntervalle(premiere, derniere);
  return d;
}

void TypeDomaine::Vider() { *this = TypeDomaine(); }

void TypeDomaine::EnleverSemaine(int32_t semaine) { *this = DepuisValeur(Valeur() & ~Bit(semaine)); }

void TypeDomaine::AjouterIntervalle(int32_t semaineDebut, int32_t semaineFin) {
  if (semaineDebut < 1) semaineDebut = 1;
  if (semaineFin > NombreSemainesAnnee) semaineFin = NombreSemainesAnnee;
  if (semaineDebut > semaineFin) return;
  const uint64_t bits = ((~0ull) << semaineDebut) & ((~0ull) >> (63 - semaineFin));
  *this = DepuisValeur(Valeur() | bits);
}

uint32_t TypeDomaine::PremiereSemaine() const {
  const uint64_t v = Valeur() & M;
  return v == 0 ? 0 : static_cast<uint32_t>(std::countr_zero(v));
}

uint32_t TypeDomaine::DerniereSemaine() const {
  const uint64_t v = Valeur() & M;
  return v == 0 ? 0 : static_cast<uint32_t>(63 - std::countl_zero(v));
}

std::vector<int32_t> TypeDomaine::ToDynArray() const {
  std::vector<int32_t> semaines;
  for (int32_t w = 1; w <= NombreSemainesAnnee; ++w)
    if (Contient(w)) semaines.push_back(w);
  return semaines;
}

std::string TypeDomaine::ToString() const {
  return TexteIntervalles(1, NombreSemainesAnnee, [this](int64_t w) { return Contient(static_cast<int32_t>(w)); });
}

bool TypeDomaine::FromString(std::string_view chaine) {
  Vider();
  if (chaine.size() < 2 || chaine.front() != '[' || chaine.back() != ']') return false;
  const size_t fermeture = chaine.size() - 1;
  size_t p = 1;
  while (p < fermeture) {
    size_t virgule = chaine.find(',', p);
    if (virgule == std::string_view::npos || virgule > fermeture) virgule = fermeture;
    const std::string_view morceau = chaine.substr(p, virgule - p);
    const size_t points = morceau.find("..");
    if (points != std::string_view::npos) {
      int32_t debut = 0, fin = 0;
      if (!LireSemaine(morceau.substr(0, points), debut) || !LireSemaine(morceau.substr(points + 2), fin)) return false;
      AjouterIntervalle(debut, fin);
    } else {
      int32_t semaine = 0;
      if (!LireSemaine(morceau, semaine)) return false;
      AjouterSemaine(semaine);
    }
    p = virgule + 1;
  }
  return true;
}

int64_t TypeDomaine::Comparer(const TypeDomaine& a, const TypeDomaine& b) {
  return static_cast<int64_t>(a.Valeur() & M) - static_cast<int64_t>(b.Valeur() & M);
}

int32_t NombreSemainesDomaine(const TypeDomaine& domaine) { return domaine.NombreSemaines(); }
uint32_t PremiereSemaineDomaine(const TypeDomaine& domaine) { return domaine.PremiereSemaine(); }
uint32_t DerniereSemaineDomaine(const TypeDomaine& domaine) { return domaine.DerniereSemaine(); }

void PremierIntervalleDomaine(const TypeDomaine& domaine, uint32_t& premiere, uint32_t& derniere,
                              bool& seulIntervalle) {
  premiere = derniere = 0;
  seulIntervalle = false;
  const uint32_t debut = domaine.PremiereSemaine();
  if (debut == 0) return;
  uint32_t fin = debut;
  while (fin < NombreSemainesAnnee && domaine.Contient(static_cast<int32_t>(fin + 1))) ++fin;
  premiere = debut;
  derniere = fin;
  seulIntervalle = TypeDomaine::Intervalle(static_cast<int32_t>(debut), static_cast<int32_t>(fin)) == domaine;
}

void PremierIntervalleDomaine(const TypeDomaine& domaine, uint32_t& premiere, uint32_t& derniere) {
  bool seul = false;
  PremierIntervalleDomaine(domaine, premiere, derniere, seul);
}

TDomaineDynArray DecouperDomaineEnIntervalles(const TypeDomaine& domaine) {
  TDomaineDynArray resultat;
  TypeDomaine reste = domaine * DomaineAnneeComplete;
  while (!reste.EstVide()) {
    uint32_t premiere = 0, derniere = 0;
    PremierIntervalleDomaine(reste, premiere, derniere);
    const TypeDomaine run = TypeDomaine::Intervalle(static_cast<int32_t>(premiere), static_cast<int32_t>(derniere));
    resultat.push_back(run);
    reste.EnleverDomaine(run);
  }
  return resultat;
}

int32_t TComparerDomaine::ComparerDomaines(const void* a, const void* b) {
  const int64_t c = TypeDomaine::Comparer(*static_cast<const TypeDomaine*>(a), *static_cast<const TypeDomaine*>(b));
  return (c > 0) - (c < 0);
}

int32_t TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
                                              IFormatterTypesSimples* AFormateur) {
  TypeDomaine& domaine = *static_cast<TypeDomaine*>(AContenu);
  if (AMode == mSerialise) return AFormateur->EcrireInt64(static_cast<int64_t>(domaine.Valeur()));
  if (AMode == mDeserialise) {
    int64_t v = 0;
    const int32_t n = AFormateur->LireInt64(v);
    if (n >= 0) domaine = TypeDomaine::DepuisValeur(static_cast<uint64_t>(v));
    return n;
  }
  return 0;
}

std::string TStringReprDomaine::ToStringRepr(const void* valeur) {
  return static_cast<const TypeDomaine*>(valeur)->ToString();
}

void TMethodesDomaine_::Vider(TypeDomaine& AValeur, bool /*ALiberer*/) { AValeur = DomaineVide; }

bool TMethodesDomaine_::EstValeurNulle(const TypeDomaine& AValeur) { return AValeur == DomaineVide; }

int32_t TMethodesDomaine_::Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, int32_t AMode,
                                    const void* /*AParam*/) {
  const int64_t v1 = static_cast<int64_t>(AValeur1.Valeur()), v2 = static_cast<int64_t>(AValeur2.Valeur());
  const int32_t c = (v1 > v2) - (v1 < v2);
  return AMode == 1 ? c : -c;
}

void TMethodesDomaine_::Serialiser(const TypeDomaine& AValeur, IFormatterTypesSimples* AFormateur,
                                   TypeClasseFormatSerialisation /*AFormat*/) {
  AFormateur->EcrireInt64(static_cast<int64_t>(AValeur.Valeur()));
}

TypeDomaine TMethodesDomaine_::Deserialiser(IFormatterTypesSimples* AFormateur,
                                            TypeClasseFormatSerialisation /*AFormat*/) {
  int64_t v = 0;
  if (AFormateur->LireInt64(v) < 0) return DomaineVide;
  return TypeDomaine::DepuisValeur(static_cast<uint64_t>(v));
}

TRef<IMetaInfo> TMethodesDomaine_::DeclarerMetaInfo() { return TSingletonMetaInfo::GetMetaInfo(IID, "TypeDomaine"); }

}  // namespace korvo
