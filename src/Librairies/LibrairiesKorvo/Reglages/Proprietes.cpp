#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"

#include <algorithm>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Comparaisons.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

// Splits at the first "."; a "." in first position is refused.
bool DecouperPath(std::string_view APath, std::string_view& ATete, std::string_view& AReste) {
  const size_t p = APath.find('.');
  if (p == 0) throw EExceptionProprietePathInvalide(Format(Proprietes_RS_SeparateurMalPlace, {".", APath}));
  if (p == std::string_view::npos) {
    ATete = APath;
    AReste = {};
    return false;
  }
  ATete = APath.substr(0, p);
  AReste = APath.substr(p + 1);
  return true;
}

std::string NomElement(size_t i) { return "_" + std::to_string(i); }

// The children "_0", "_1", ... of an array sub-tree, in the order of their positions.
template <class T>
std::vector<T> LireTableau(const TProprietes* AProps) {
  std::vector<std::pair<int64_t, T>> elements;
  if (AProps) {
    for (int32_t i = 0; i < AProps->NbProprietes(); ++i) {
      std::string nom;
      TypeValeurProp valeur;
      AProps->GetPropNumero(i, nom, valeur);
      int64_t position = 0;
      if (nom.size() < 2 || nom[0] != '_' || !EssayerChaineEnInt64(std::string_view(nom).substr(1), position))
        position = INT64_MAX;
      elements.emplace_back(position, static_cast<T>(valeur));
    }
  }
  std::stable_sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> r;
  r.reserve(elements.size());
  for (auto& e : elements) r.push_back(std::move(e.second));
  return r;
}

}  // namespace

bool TypeSetOfByte::EstVide() const {
  return std::all_of(Octets.begin(), Octets.end(), [](uint8_t o) { return o == 0; });
}

TypeValeurProp::TypeValeurProp(std::unique_ptr<TProprietes> v) : TypeProp(tvProprietes) {
  FPossede = std::shared_ptr<TProprietes>(std::move(v));
  VProprietes = FPossede.get();
}

TypeValeurProp TypeValeurProp::Set(const TypeSetOfByte& v) {
  TypeValeurProp r;
  r.TypeProp = tvSet;
  r.VSet = v;
  return r;
}

TypeValeurProp TypeValeurProp::Blob(std::vector<uint8_t> octets) {
  TypeValeurProp r;
  r.TypeProp = tvBlob;
  r.VBuffer = std::move(octets);
  return r;
}

void TypeValeurProp::VerifierType(TypeTypeProp attendu) const {
  if (TypeProp != attendu)
    throw EExceptionProprieteTypeMismatch(
        Format(Proprietes_RS_TypeMismatch, {static_cast<int32_t>(attendu), static_cast<int32_t>(TypeProp)}));
}

TypeValeurProp::operator int32_t() const {
  VerifierType(tvInteger);
  return VInteger;
}
TypeValeurProp::operator uint32_t() const {
  VerifierType(tvCardinal);
  return VCardinal;
}
TypeValeurProp::operator int64_t() const {
  VerifierType(tvInt64);
  return VInt64;
}
TypeValeurProp::operator long double() const {
  VerifierType(tvExtended);
  return VExtended;
}
TypeValeurProp::operator TDateTime() const {
  VerifierType(tvTDateTime);
  return VTDateTime;
}
TypeValeurProp::operator std::string() const {
  VerifierType(tvString);
  return VString;
}
TypeValeurProp::operator bool() const {
  VerifierType(tvBoolean);
  return VBoolean;
}
TypeValeurProp::operator TProprietes*() const {
  VerifierType(tvProprietes);
  return VProprietes;
}
TypeValeurProp::operator uint16_t() const {
  VerifierType(tvInteger);
  return static_cast<uint16_t>(VInteger);
}
TypeValeurProp::operator uint8_t() const {
  VerifierType(tvInteger);
  return static_cast<uint8_t>(VInteger);
}
TypeValeurProp::operator TypeSetOfByte() const {
  VerifierType(tvSet);
  return VSet;
}
TypeValeurProp::operator std::vector<int32_t>() const {
  VerifierType(tvProprietes);
  return LireTableau<int32_t>(VProprietes);
}
TypeValeurProp::operator std::vector<std::string>() const {
  VerifierType(tvProprietes);
  return LireTableau<std::string>(VProprietes);
}

void TypeValeurProp::Finaliser() {
  if (SeraFinalise) return;
  FPossede.reset();
  VProprietes = nullptr;
  VBuffer.clear();
}

bool operator==(const TypeValeurProp& a, const TypeValeurProp& b) {
  if (a.TypeProp != b.TypeProp) return false;
  switch (a.TypeProp) {
    case tvInteger:
      return a.VInteger == b.VInteger;
    case tvCardinal:
      return a.VCardinal == b.VCardinal;
    case tvInt64:
      return a.VInt64 == b.VInt64;
    case tvExtended: {
      int32_t r = 0;
      return !ComparerReelsTolerance(static_cast<double>(a.VExtended), static_cast<double>(b.VExtended), r);
    }
    case tvString:
      return a.VString == b.VString;
    case tvBoolean:
      return a.VBoolean == b.VBoolean;
    case tvProprietes:
      return a.VProprietes == b.VProprietes;
    case tvSet:
      return a.VSet == b.VSet;
    case tvBlob:
      return a.VBuffer == b.VBuffer;
    case tvTDateTime:
      return a.VTDateTime == b.VTDateTime;
  }
  return false;
}

// ---- nodes ----

TProprietes::TValeurProp::TValeurProp(const TypeValeurProp& AVal) : FVal(AVal) {
  if (FVal.TypeProp == tvProprietes) {
    // A sub-tree owned by the value moves into the node; one that belongs to another tree is copied, so
    // that no sub-tree ever has two owners.
    if (!(AVal.FPossede && !AVal.SeraFinalise))
      FVal.FPossede = AVal.VProprietes ? std::shared_ptr<TProprietes>(AVal.VProprietes->CreerCopie())
                                       : std::make_shared<TProprietes>();
    FVal.VProprietes = FVal.FPossede.get();
  } else {
    FVal.FPossede.reset();
    FVal.VProprietes = nullptr;
  }
  FVal.SeraFinalise = true;
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateIntegers(const std::vector<int32_t>& AVal) {
  auto arbre = std::make_unique<TProprietes>();
  for (size_t i = 0; i < AVal.size(); ++i) arbre->Ajouter(NomElement(i), AVal[i]);
  return std::make_unique<TValeurProp>(TypeValeurProp(std::move(arbre)));
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateStrings(
    const std::vector<std::string>& AVal) {
  auto arbre = std::make_unique<TProprietes>();
  for (size_t i = 0; i < AVal.size(); ++i) arbre->Ajouter(NomElement(i), AVal[i]);
  return std::make_unique<TValeurProp>(TypeValeurProp(std::move(arbre)));
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateSet(int32_t ATaille,
                                                                              const TypeSetOfByte& ASet) {
  TypeSetOfByte s;
  const size_t n = static_cast<size_t>(std::clamp(ATaille, 0, 32));
  std::memcpy(s.Octets.data(), ASet.Octets.data(), n);
  return std::make_unique<TValeurProp>(TypeValeurProp::Set(s));
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateBlob(const void* ABuffer, int32_t ATaille) {
  std::vector<uint8_t> octets;
  if (ABuffer && ATaille > 0) {
    const auto* p = static_cast<const uint8_t*>(ABuffer);
    octets.assign(p, p + ATaille);
  }
  return std::make_unique<TValeurProp>(TypeValeurProp::Blob(std::move(octets)));
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateBlobVide() { return CreateBlob(nullptr, 0); }

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateBlobFromStream(TStream& AStream) {
  std::vector<uint8_t> octets(static_cast<size_t>(AStream.Restant()));
  if (!octets.empty()) AStream.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return std::make_unique<TValeurProp>(TypeValeurProp::Blob(std::move(octets)));
}

TypeValeurProp TProprietes::TValeurProp::Valeur() const {
  TypeValeurProp r = FVal;
  r.FPossede.reset();
  r.SeraFinalise = true;
  return r;
}

// ---- enumerator ----

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, std::string APrefixe)
    : Props(AProps), Prefixe(std::move(APrefixe)) {}

bool TProprietes::TEnumerateurProprietes::MoveNext() {
  for (;;) {
    if (Fils) {
      if (Fils->MoveNext()) {
        FCourant = Fils->GetCurrent();
        return true;
      }
      Fils.reset();
    }
    if (!Props || ++Indice >= Props->NbProprietes()) return false;
    const TEntree& e = Props->FProps[static_cast<size_t>(Indice)];
    TypeValeurProp v = e.Valeur->Valeur();
    if (v.TypeProp == tvProprietes) {
      Fils = std::make_unique<TEnumerateurProprietes>(v.VProprietes, Prefixe + e.Nom + ".");
      continue;
    }
    FCourant = TypeCoupleEnumere{Prefixe + e.Nom, std::move(v)};
    return true;
  }
}

// ---- tree ----

TProprietes::~TProprietes() = default;

void TProprietes::Vider() { FProps.clear(); }

int32_t TProprietes::Chercher(std::string_view ANom) const {
  int32_t bas = 0, haut = NbProprietes() - 1;
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) / 2;
    const int32_t c = ComparerChaines(FProps[static_cast<size_t>(milieu)].Nom, ANom, NORM_IGNORECASE);
    if (c < 0)
      bas = milieu + 1;
    else if (c > 0)
      haut = milieu - 1;
    else
      return milieu;
  }
  return -(bas + 1);
}

const TProprietes::TValeurProp* TProprietes::ChercherPropriete(std::string_view APathProp) const {
  std::string_view tete, reste;
  const bool avecReste = DecouperPath(APathProp, tete, reste);
  const int32_t i = Chercher(tete);
  if (i < 0) return nullptr;
  const TValeurProp* noeud = FProps[static_cast<size_t>(i)].Valeur.get();
  if (!avecReste) return noeud;
  const TypeValeurProp& v = noeud->FValeur();
  if (v.TypeProp != tvProprietes)
    throw EExceptionProprietePathInvalide(Format(
        Proprietes_RS_PathInvalideLecture, {static_cast<int32_t>(v.TypeProp), static_cast<int32_t>(tvProprietes)}));
  return v.VProprietes->ChercherPropriete(reste);
}

TProprietes* TProprietes::ConteneurDe(std::string_view APathProp, std::string& ANom) {
  std::string_view tete, reste;
  if (!DecouperPath(APathProp, tete, reste)) {
    ANom = std::string(tete);
    return this;
  }
  const int32_t i = Chercher(tete);
  if (i < 0) return nullptr;
  const TypeValeurProp& v = FProps[static_cast<size_t>(i)].Valeur->FValeur();
  if (v.TypeProp != tvProprietes) return nullptr;
  return v.VProprietes->ConteneurDe(reste, ANom);
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::Noeud(const TypeValeurProp& AVal) {
  return std::make_unique<TValeurProp>(AVal);
}

void TProprietes::SetValeur(std::string_view APathProp, std::unique_ptr<TValeurProp> AValeur, bool AModifiable) {
  std::string_view tete, reste;
  if (DecouperPath(APathProp, tete, reste)) {
    int32_t i = Chercher(tete);
    if (i >= 0) {
      const TypeValeurProp& v = FProps[static_cast<size_t>(i)].Valeur->FValeur();
      if (v.TypeProp != tvProprietes)
        throw EExceptionProprietePathInvalide(
            Format(Proprietes_RS_PathInvalideEcriture,
                   {static_cast<int32_t>(v.TypeProp), static_cast<int32_t>(tvProprietes)}));
    } else {
      Affecter(tete, TypeValeurProp(std::make_unique<TProprietes>()));
      i = Chercher(tete);
    }
    FProps[static_cast<size_t>(i)].Valeur->FValeur().VProprietes->SetValeur(reste, std::move(AValeur), AModifiable);
    return;
  }
  const int32_t i = Chercher(tete);
  if (i >= 0) {
    if (!AModifiable) throw EListError(Format(Proprietes_RS_Doublon, {tete}));
    FProps[static_cast<size_t>(i)].Valeur = std::move(AValeur);
    return;
  }
  FProps.insert(FProps.begin() + (-i - 1), TEntree{std::string(tete), std::move(AValeur)});
}

void TProprietes::Ajouter(std::string_view APathProp, const TypeValeurProp& AVal) {
  SetValeur(APathProp, Noeud(AVal), false);
}
void TProprietes::Affecter(std::string_view APathProp, const TypeValeurProp& AVal) {
  SetValeur(APathProp, Noeud(AVal), true);
}
void TProprietes::AjouterIntegers(std::string_view APathProp, const std::vector<int32_t>& AVal) {
  SetValeur(APathProp, TValeurProp::CreateIntegers(AVal), false);
}
void TProprietes::AffecterIntegers(std::string_view APathProp, const std::vector<int32_t>& AVal) {
  SetValeur(APathProp, TValeurProp::CreateIntegers(AVal), true);
}
void TProprietes::AjouterStrings(std::string_view APathProp, const std::vector<std::string>& AVal) {
  SetValeur(APathProp, TValeurProp::CreateStrings(AVal), false);
}
void TProprietes::AffecterStrings(std::string_view APathProp, const std::vector<std::string>& AVal) {
  SetValeur(APathProp, TValeurProp::CreateStrings(AVal), true);
}
void TProprietes::AjouterSet(std::string_view APathProp, const TypeSetOfByte& ASet, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), false);
}
void TProprietes::AffecterSet(std::string_view APathProp, const TypeSetOfByte& ASet, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), true);
}
void TProprietes::AjouterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), false);
}
void TProprietes::AffecterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), true);
}
void TProprietes::AjouterBlob(std::string_view APathProp, TStream& AStream) {
  SetValeur(APathProp, TValeurProp::CreateBlobFromStream(AStream), false);
}
void TProprietes::AffecterBlob(std::string_view APathProp, TStream& AStream) {
  SetValeur(APathProp, TValeurProp::CreateBlobFromStream(AStream), true);
}

namespace {
template <class T>
T LireOuDefaut(const TProprietes::TValeurProp* noeud, T ADefault) {
  return noeud ? static_cast<T>(noeud->FValeur()) : ADefault;
}
}  // namespace

int32_t TProprietes::Get(std::string_view p, int32_t d) const { return LireOuDefaut(ChercherPropriete(p), d); }
uint32_t TProprietes::Get(std::string_view p, uint32_t d) const { return LireOuDefaut(ChercherPropriete(p), d); }
int64_t TProprietes::Get(std::string_view p, int64_t d) const { return LireOuDefaut(ChercherPropriete(p), d); }
long double TProprietes::Get(std::string_view p, long double d) const { return LireOuDefaut(ChercherPropriete(p), d); }
TDateTime TProprietes::Get(std::string_view p, TDateTime d) const { return LireOuDefaut(ChercherPropriete(p), d); }
std::string TProprietes::Get(std::string_view p, const std::string& d) const {
  return LireOuDefaut(ChercherPropriete(p), d);
}
bool TProprietes::Get(std::string_view p, bool d) const { return LireOuDefaut(ChercherPropriete(p), d); }
TProprietes* TProprietes::Get(std::string_view p, TProprietes* d) const {
  return LireOuDefaut(ChercherPropriete(p), d);
}

std::vector<int32_t> TProprietes::GetIntegers(std::string_view p, const std::vector<int32_t>& d) const {
  const TValeurProp* n = ChercherPropriete(p);
  return n ? static_cast<std::vector<int32_t>>(n->FValeur()) : d;
}

std::vector<std::string> TProprietes::GetStrings(std::string_view p, const std::vector<std::string>& d) const {
  const TValeurProp* n = ChercherPropriete(p);
  return n ? static_cast<std::vector<std::string>>(n->FValeur()) : d;
}

bool TProprietes::GetSet(std::string_view APathProp, TypeSetOfByte& ASet, int32_t ATaille) const {
  const TValeurProp* n = ChercherPropriete(APathProp);
  if (!n) return false;
  std::memcpy(ASet.Octets.data(), n->FValeur().VSet.Octets.data(), static_cast<size_t>(std::clamp(ATaille, 0, 32)));
  return true;
}

std::vector<uint8_t> TProprietes::GetBlob(std::string_view APathProp) const {
  const TValeurProp* n = ChercherPropriete(APathProp);
  return n ? n->FValeur().VBuffer : std::vector<uint8_t>{};
}

void TProprietes::BlobToStream(std::string_view APathProp, TStream& ACible) const {
  const TValeurProp* n = ChercherPropriete(APathProp);
  if (!n) return;
  const std::vector<uint8_t>& octets = n->FValeur().VBuffer;
  if (!octets.empty()) ACible.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  ACible.SetPosition(0);
}

TypeValeurProp TProprietes::GetAvecException(std::string_view APathProp) const {
  const TValeurProp* n = ChercherPropriete(APathProp);
  if (!n) throw EExceptionProprieteInexistante(Format(Proprietes_RS_ProprieteNonTrouvee, {APathProp}));
  return n->Valeur();
}

namespace {
template <class T>
void LierValeur(TProprietes& props, std::string_view p, T& v, TypeSensLiaison mode) {
  if (mode == TypeSensLiaison::sLire)
    v = props.Get(p, v);
  else
    props.Ajouter(p, TypeValeurProp(v));
}
}  // namespace

void TProprietes::Lier(std::string_view p, int32_t& v, TypeSensLiaison m) { LierValeur(*this, p, v, m); }
void TProprietes::Lier(std::string_view p, uint32_t& v, TypeSensLiaison m) { LierValeur(*this, p, v, m); }
void TProprietes::Lier(std::string_view p, int64_t& v, TypeSensLiaison m) { LierValeur(*this, p, v, m); }
void TProprietes::Lier(std::string_view p, long double& v, TypeSensLiaison m) { LierValeur(*this, p, v, m); }
void TProprietes::Lier(std::string_view p, TDateTime& v, TypeSensLiaison m) { LierValeur(*this, p, v, m); }
void TProprietes::Lier(std::string_view p, std::string& v, TypeSensLiaison m) { LierValeur(*this, p, v, m); }
void TProprietes::Lier(std::string_view p, bool& v, TypeSensLiaison m) { LierValeur(*this, p, v, m); }

void TProprietes::Lier(std::string_view p, TProprietes& v, TypeSensLiaison m) {
  if (m == TypeSensLiaison::sEcrire) {
    Ajouter(p, TypeValeurProp(v.CreerCopie()));
    return;
  }
  const TValeurProp* n = ChercherPropriete(p);
  if (!n) return;
  const TProprietes* source = static_cast<TProprietes*>(n->FValeur());
  if (source == &v) return;
  std::unique_ptr<TProprietes> copie = source->CreerCopie();
  v.FProps = std::move(copie->FProps);
}

void TProprietes::Lier(std::string_view p, std::vector<int32_t>& v, TypeSensLiaison m) {
  if (m == TypeSensLiaison::sLire)
    v = GetIntegers(p, v);
  else
    AjouterIntegers(p, v);
}

void TProprietes::Lier(std::string_view p, std::vector<std::string>& v, TypeSensLiaison m) {
  if (m == TypeSensLiaison::sLire)
    v = GetStrings(p, v);
  else
    AjouterStrings(p, v);
}

void TProprietes::LierEnum(std::string_view p, uint8_t& v, TypeSensLiaison m) {
  if (m == TypeSensLiaison::sEcrire) {
    Ajouter(p, static_cast<int32_t>(v));
    return;
  }
  if (const TValeurProp* n = ChercherPropriete(p)) v = static_cast<uint8_t>(n->FValeur().VInteger);
}

void TProprietes::LierSet(std::string_view p, TypeSetOfByte& v, int32_t t, TypeSensLiaison m) {
  if (m == TypeSensLiaison::sLire)
    GetSet(p, v, t);
  else
    AjouterSet(p, v, t);
}

void TProprietes::LierBlob(std::string_view p, TStream& s, TypeSensLiaison m) {
  if (m == TypeSensLiaison::sLire)
    BlobToStream(p, s);
  else
    AffecterBlob(p, s);
}

bool TProprietes::ProprieteExiste(std::string_view APathProp) const {
  std::string_view tete, reste;
  const bool avecReste = DecouperPath(APathProp, tete, reste);
  const int32_t i = Chercher(tete);
  if (i < 0) return false;
  if (!avecReste) return true;
  const TypeValeurProp& v = FProps[static_cast<size_t>(i)].Valeur->FValeur();
  return v.TypeProp == tvProprietes && v.VProprietes->ProprieteExiste(reste);
}

bool TProprietes::Supprimer(std::string_view APathProp, bool ASupprimerPropsVide) {
  std::string_view tete, reste;
  const bool avecReste = DecouperPath(APathProp, tete, reste);
  const int32_t i = Chercher(tete);
  if (i < 0) return false;
  if (!avecReste) {
    FProps.erase(FProps.begin() + i);
    return true;
  }
  TProprietes* sous = FProps[static_cast<size_t>(i)].Valeur->FValeur().TypeProp == tvProprietes
                          ? FProps[static_cast<size_t>(i)].Valeur->FValeur().VProprietes
                          : nullptr;
  if (!sous || !sous->Supprimer(reste, ASupprimerPropsVide)) return false;
  if (ASupprimerPropsVide && sous->NbProprietes() == 0) FProps.erase(FProps.begin() + i);
  return true;
}

std::unique_ptr<TProprietes> TProprietes::DetacherSousPropriete(std::string_view APathProp) {
  std::string nom;
  TProprietes* conteneur = ConteneurDe(APathProp, nom);
  if (!conteneur) return nullptr;
  const int32_t i = conteneur->Chercher(nom);
  if (i < 0) return nullptr;
  const TypeValeurProp& v = conteneur->FProps[static_cast<size_t>(i)].Valeur->FValeur();
  if (v.TypeProp != tvProprietes) return nullptr;
  // The node shares the sub-tree with nobody: take its content into a tree of the caller's own.
  auto r = std::make_unique<TProprietes>();
  r->FProps = std::move(v.VProprietes->FProps);
  conteneur->FProps.erase(conteneur->FProps.begin() + i);
  return r;
}

void TProprietes::GetPropNumero(int32_t ANumero, std::string& ANom, TypeValeurProp& AValeur) const {
  if (ANumero < 0 || ANumero >= NbProprietes())
    throw EExceptionProprieteInexistante(Format(Proprietes_RS_IndexHorsLimites, {ANumero}));
  const TEntree& e = FProps[static_cast<size_t>(ANumero)];
  ANom = e.Nom;
  AValeur = e.Valeur->Valeur();
}

std::unique_ptr<TProprietes> TProprietes::CreerCopie() const {
  auto r = std::make_unique<TProprietes>();
  r->FProps.reserve(FProps.size());
  // The node constructor copies a sub-tree it does not own, recursively.
  for (const TEntree& e : FProps) r->FProps.push_back(TEntree{e.Nom, Noeud(e.Valeur->Valeur())});
  return r;
}

void TProprietes::Update(TProprietes& ASource, bool APurgerSource) {
  for (const TypeCoupleEnumere& feuille : Feuilles()) {
    if (!ASource.ProprieteExiste(feuille.PathProp)) continue;
    Affecter(feuille.PathProp, ASource.GetAvecException(feuille.PathProp));
    if (APurgerSource) ASource.Supprimer(feuille.PathProp, true);
  }
}

std::vector<TProprietes::TypeCoupleEnumere> TProprietes::Feuilles() const {
  std::vector<TypeCoupleEnumere> r;
  TEnumerateurProprietes e = GetEnumerator();
  while (e.MoveNext()) r.push_back(e.GetCurrent());
  return r;
}

}  // namespace korvo
