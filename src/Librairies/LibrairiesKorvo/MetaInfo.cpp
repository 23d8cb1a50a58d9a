#include "Librairies/LibrairiesKorvo/MetaInfo.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace korvo {

namespace {
std::atomic<uint64_t> gGeneration{1};
void AvancerGeneration() { gGeneration.fetch_add(1, std::memory_order_acq_rel); }
}  // namespace

std::string NomMetaInfoMajuscules(std::string_view nom) {
  bool ascii = true;
  for (char c : nom) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  std::string resultat;
  if (ascii) {
    resultat.reserve(nom.size());
    for (char c : nom) resultat.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return resultat;
  }
  icu::UnicodeString texte =
      icu::UnicodeString::fromUTF8(icu::StringPiece(nom.data(), static_cast<int32_t>(nom.size())));
  texte.toUpper(icu::Locale::getFrench());
  texte.toUTF8String(resultat);
  return resultat;
}

// ---- TMetaInfo ----

TMetaInfo::TMetaInfo(const TGUID& guid, bool guidAffecte, std::string nom)
    : TObjetInterfacableExtensible(true), FGuid(guid), FGuidAffecte(guidAffecte), FNom(std::move(nom)) {}

TRef<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(Classe()); }

bool TMetaInfo::AttacherExtension(const TGUID& guid, IAvecConteneur* extension) {
  const bool attachee = TObjetInterfacableExtensible::AttacherExtension(guid, extension);
  AvancerGeneration();
  return attachee;
}

TMetaInfoClasse::TMetaInfoClasse(std::string nom, TClasse classe, TRef<IMetaInfoClasse> parente)
    : TMetaInfo(TGUID{}, false, std::move(nom)), FClasse(classe), FParente(std::move(parente)) {}

// ---- TListeMetaInfo ----

std::vector<TRef<IMetaInfo>>& TListeMetaInfo::ListeDuNom(std::string_view nom) {
  return FAssocStringInterface[NomMetaInfoMajuscules(nom)];
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& guid, std::string_view nom,
                                            const std::vector<std::string_view>& alias) {
  if (auto it = FAssocGuidInterface.find(guid); it != FAssocGuidInterface.end()) return it->second;
  TRef<IMetaInfo> meta(CreerRef<TMetaInfo>(guid, true, std::string(nom)));
  FAssocGuidInterface.emplace(guid, meta);
  ListeDuNom(nom).push_back(meta);
  for (std::string_view a : alias) ListeDuNom(a).push_back(meta);
  AvancerGeneration();
  return meta;
}

TRef<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClasse classe) {
  if (!classe) return {};
  const std::string nom = NomMetaInfoMajuscules(classe->Nom);
  {
    auto& liste = FAssocStringInterface[nom];
    for (const TRef<IMetaInfo>& entree : liste)
      if (TRef<IMetaInfoClasse> mc = Supports<IMetaInfoClasse>(entree); mc && mc->GetClasse() == classe) return mc;
  }
  TRef<IMetaInfoClasse> parente = GetMetaInfoClasse(classe->Parent);
  TRef<IMetaInfoClasse> meta(CreerRef<TMetaInfoClasse>(nom, classe, std::move(parente)));
  // The parent's creation may have added lists: take the list again.
  FAssocStringInterface[nom].push_back(meta);
  AvancerGeneration();
  return meta;
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(std::string_view nom) {
  auto it = FAssocStringInterface.find(NomMetaInfoMajuscules(nom));
  if (it == FAssocStringInterface.end() || it->second.size() != 1) return {};
  return it->second.front();
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* metaInfo) {
  TRef<IGuidMetaInfo> g = Supports<IGuidMetaInfo>(static_cast<IInterface*>(metaInfo));
  if (!g) return {};
  if (g->GetGuidAffecte()) return g->GetGuid();
  TGUID guid;
  do guid = TGUID::Nouveau();
  while (FAssocGuidInterface.contains(guid));
  FAssocGuidInterface.emplace(guid, TRef<IMetaInfo>(metaInfo));
  g->SetGuid(guid);
  g->SetGuidAffecte(true);
  return guid;
}

TRef<IMetaInfo> TListeMetaInfo::ChercherParGuid(const TGUID& guid) const {
  auto it = FAssocGuidInterface.find(guid);
  return it == FAssocGuidInterface.end() ? TRef<IMetaInfo>() : it->second;
}

// ---- TSingletonMetaInfo ----
// A recursive mutex stands in for the hand-made lazily created critical section: it exists from the first use,
// may be entered recursively by one thread, and is never deleted (it outlives the registry).

namespace {
std::recursive_mutex& Verrou() {
  static std::recursive_mutex* verrou = new std::recursive_mutex();  // never destroyed: used up to process end
  return *verrou;
}
TListeMetaInfo* gListe = nullptr;
}  // namespace

TListeMetaInfo& TSingletonMetaInfo::Liste() {
  if (!gListe) {
    gListe = new TListeMetaInfo();
    InscrireFinalisation(&Finaliser);
  }
  return *gListe;
}

void TSingletonMetaInfo::Finaliser() {
  TListeMetaInfo* liste;
  {
    std::lock_guard verrou(Verrou());
    liste = std::exchange(gListe, nullptr);
    AvancerGeneration();
  }
  delete liste;
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& guid, std::string_view nom,
                                                const std::vector<std::string_view>& alias) {
  std::lock_guard verrou(Verrou());
  return Liste().GetMetaInfo(guid, nom, alias);
}

TRef<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClasse classe) {
  std::lock_guard verrou(Verrou());
  return Liste().GetMetaInfoClasse(classe);
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(std::string_view nom) {
  std::lock_guard verrou(Verrou());
  return Liste().GetMetaInfoParNom(nom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* metaInfo) {
  std::lock_guard verrou(Verrou());
  return Liste().GetGuidMetaInfo(metaInfo);
}

uint64_t TSingletonMetaInfo::Generation() { return gGeneration.load(std::memory_order_acquire); }

void TSingletonMetaInfo::EntrerSectionCritique() { Verrou().lock(); }
void TSingletonMetaInfo::SortirSectionCritique() { Verrou().unlock(); }
void TSingletonMetaInfo::FinaliserSectionCritique() {}

}  // namespace korvo
