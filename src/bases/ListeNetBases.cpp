#include "bases/ListeNetBases.h"

#include <algorithm>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/NetBaseTrans.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

KORVO_RS(ListeNetBases, RangInvalide, "Rang de base invalide : %d");
KORVO_RS(ListeNetBases, RangOccupe, "Une base est déjà chargée au rang %d");

// ---- TAbonneurEvenementListeNetBase ----

TAbonneurEvenementListeNetBase::TAbonneurEvenementListeNetBase(IListeNetBases* liste, int32_t rang,
                                                               TEvenementListe surListe, TEvenementBase surBase,
                                                               TEvenementSession surSession)
    : FListe(liste),
      FRang(rang),
      FSurListe(std::move(surListe)),
      FSurBase(std::move(surBase)),
      FSurSession(std::move(surSession)) {
  if (!FListe) return;
  FListe->Abonner(this);
  for (int32_t r = 0; r < FListe->NombreRangs(); ++r)
    if (Concerne(r))
      if (TNetBase* base = FListe->NetBaseDuRang(r)) SuivreBase(base, true);
}

TAbonneurEvenementListeNetBase::~TAbonneurEvenementListeNetBase() {
  for (TNetBase* base : std::vector<TNetBase*>(FBasesSuivies)) SuivreBase(base, false);
  if (FListe) FListe->Desabonner(this);
}

void TAbonneurEvenementListeNetBase::SuivreBase(TNetBase* base, bool suivre) {
  if ((!FSurBase && !FSurSession) || !base) return;
  auto it = std::find(FBasesSuivies.begin(), FBasesSuivies.end(), base);
  const auto cle = reinterpret_cast<uintptr_t>(base);
  TInvocateurEvenementNetBase::TEcouteur ecouteur(
      this, [this](TNetBase* b, TypeEvenementNetBase e) { FSurBase(b, e); }, cle);
  TInvocateurSessionDeTravail::TEcouteur ecouteurSession(
      this, [this](TNetBase* b, int32_t e) { FSurSession(b, e); }, cle);
  TNetSessionDeTravail* session = FSurSession ? base->GetSessionDeTravail() : nullptr;
  if (suivre && it == FBasesSuivies.end()) {
    if (FSurBase) base->InvocateurEvenementNetBase()->Ajouter(ecouteur);
    if (session) session->Invocateur()->Ajouter(ecouteurSession);
    FBasesSuivies.push_back(base);
  } else if (!suivre && it != FBasesSuivies.end()) {
    if (FSurBase) base->InvocateurEvenementNetBase()->Enlever(ecouteur);
    if (session) session->Invocateur()->Enlever(ecouteurSession);
    FBasesSuivies.erase(it);
  }
}

void TAbonneurEvenementListeNetBase::EvenementListe(TypeEvenementListeBase evenement,
                                                    const TEntreeListeNetBases& entree) {
  if (!Concerne(entree.Rang)) return;
  if (evenement != ELB_Suppression) SuivreBase(entree.NetBase, true);
  if (FSurListe) FSurListe(evenement, entree);
  if (evenement == ELB_Suppression) SuivreBase(entree.NetBase, false);
}

// ---- TListeNetBases ----

TListeNetBases::TListeNetBases(int32_t nombreRangs, IInstanciateurBase* instanciateurParDefaut)
    : TObjetInterfacable(true),
      FRangs(static_cast<size_t>(std::max(nombreRangs, 1))),
      FInstanciateur(instanciateurParDefaut) {}

TListeNetBases::~TListeNetBases() {
  try {
    DechargerToutesLesBases();
  } catch (...) {
  }
}

TListeNetBases::TRangListe* TListeNetBases::Rang(int32_t rang) {
  if (rang < 0 || rang >= NombreRangs()) return nullptr;
  return &FRangs[static_cast<size_t>(rang)];
}

TNetBase* TListeNetBases::NetBaseEnService() {
  if (FInstanciateur)
    if (TNetBase* publiee = FInstanciateur->GetBasePubliee()) return publiee;
  for (auto& r : FRangs)
    if (r.NetBase && r.NetBase->EstEnService()) return r.NetBase.get();
  return nullptr;
}

int32_t TListeNetBases::PremierRangLibre() {
  for (int32_t r = 0; r < NombreRangs(); ++r)
    if (!FRangs[static_cast<size_t>(r)].NetBase) return r;
  return NombreRangs();
}

TNetBase* TListeNetBases::CreerNetBaseAuRang(int32_t rang, IInstanciateurBase* instanciateur) {
  plateforme::VerifierThreadPrincipal();
  TRangListe* r = Rang(rang);
  if (!r) throw Exception(Format(ListeNetBases_RS_RangInvalide, {rang}));
  if (r->NetBase) throw Exception(Format(ListeNetBases_RS_RangOccupe, {rang}));
  TRef<IInstanciateurBase> maker(instanciateur ? instanciateur : FInstanciateur.get());
  if (!maker) return nullptr;
  std::unique_ptr<TBaseXi> baseXi;
  TProprio<TNetBase> netBase;
  maker->CreerObjetsBase(rang, baseXi, netBase);
  if (!netBase) return nullptr;
  if (auto* trans = dynamic_cast<TNetBaseTrans*>(netBase.get()); trans && baseXi) trans->AttacherBaseXi(baseXi.get());
  TNetBase* brut = netBase.get();
  Placer(rang, std::move(netBase), std::move(baseXi), ELB_AjoutCreation);
  return brut;
}

void TListeNetBases::AjouterNetBaseAuRang(int32_t rang, TProprio<TNetBase> netBase, std::unique_ptr<TBaseXi> baseXi) {
  plateforme::VerifierThreadPrincipal();
  TRangListe* r = Rang(rang);
  if (!r) throw Exception(Format(ListeNetBases_RS_RangInvalide, {rang}));
  if (r->NetBase) throw Exception(Format(ListeNetBases_RS_RangOccupe, {rang}));
  Placer(rang, std::move(netBase), std::move(baseXi), ELB_AjoutManuel);
}

void TListeNetBases::Placer(int32_t rang, TProprio<TNetBase> netBase, std::unique_ptr<TBaseXi> baseXi,
                            TypeEvenementListeBase evenement) {
  TRangListe& r = FRangs[static_cast<size_t>(rang)];
  r.NetBase = std::move(netBase);
  r.BaseXi = std::move(baseXi);
  for (const auto& maj : FMajGlobales) maj->MettreAJour(rang, r.BaseXi.get());
  Publier(evenement, {rang, r.NetBase.get(), r.BaseXi.get()});
}

void TListeNetBases::Publier(TypeEvenementListeBase evenement, const TEntreeListeNetBases& entree) {
  // A subscriber may leave during the call: work on a copy and skip those gone.
  const std::vector<TAbonneurEvenementListeNetBase*> abonnes = FAbonnes;
  for (TAbonneurEvenementListeNetBase* a : abonnes)
    if (std::find(FAbonnes.begin(), FAbonnes.end(), a) != FAbonnes.end()) a->EvenementListe(evenement, entree);
}

TNetBase* TListeNetBases::NetBaseDuRang(int32_t rang) {
  TRangListe* r = Rang(rang);
  return r ? r->NetBase.get() : nullptr;
}

TBaseXi* TListeNetBases::BaseXiDuRang(int32_t rang) {
  TRangListe* r = Rang(rang);
  return r ? r->BaseXi.get() : nullptr;
}

bool TListeNetBases::BaseDuRangUtilisable(int32_t rang) {
  TNetBase* base = NetBaseDuRang(rang);
  return base && base->EstDansEtat(ENB_Chargee);
}

bool TListeNetBases::BaseDuRangModifiee(int32_t rang) {
  TNetBase* base = NetBaseDuRang(rang);
  return base && base->EstModifiee();
}

std::string TListeNetBases::NomFichierBaseDuRang(int32_t rang) {
  TNetBase* base = NetBaseDuRang(rang);
  return base ? base->GetNomFichier() : std::string();
}

std::string TListeNetBases::RepertoireBaseDuRang(int32_t rang) {
  TNetBase* base = NetBaseDuRang(rang);
  if (!base || base->GetChemin().empty()) return {};
  return std::filesystem::path(base->GetChemin()).parent_path().string();
}

void TListeNetBases::LibererNetBaseDuRang(int32_t rang) {
  plateforme::VerifierThreadPrincipal();
  TRangListe* r = Rang(rang);
  if (!r || !r->NetBase) return;
  Publier(ELB_Suppression, {rang, r->NetBase.get(), r->BaseXi.get()});
  for (const auto& maj : FMajGlobales) maj->MettreAJour(rang, nullptr);
  TProprio<TNetBase> netBase = std::move(r->NetBase);
  std::unique_ptr<TBaseXi> baseXi = std::move(r->BaseXi);
  try {
    netBase->Fermer();
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Base", Format(ListeNetBases_RS_FermetureImpossible, {netBase->GetChemin()}));
  }
  netBase.reset();  // the stored base first: it refers to its in-memory base
  baseXi.reset();
}

void TListeNetBases::DechargerToutesLesBases() {
  for (int32_t r = NombreRangs() - 1; r >= 0; --r) LibererNetBaseDuRang(r);
}

void TListeNetBases::Abonner(TAbonneurEvenementListeNetBase* abonne) {
  if (std::find(FAbonnes.begin(), FAbonnes.end(), abonne) == FAbonnes.end()) FAbonnes.push_back(abonne);
}

void TListeNetBases::Desabonner(TAbonneurEvenementListeNetBase* abonne) {
  FAbonnes.erase(std::remove(FAbonnes.begin(), FAbonnes.end(), abonne), FAbonnes.end());
}

void TListeNetBases::AjouterMajGlobales(IMajGlobalesTablesXi* maj) {
  if (!maj) return;
  FMajGlobales.emplace_back(maj);
  for (const TEntreeListeNetBases& e : Entrees()) maj->MettreAJour(e.Rang, e.BaseXi);
}

std::vector<TEntreeListeNetBases> TListeNetBases::Entrees() const {
  std::vector<TEntreeListeNetBases> entrees;
  for (size_t r = 0; r < FRangs.size(); ++r)
    if (FRangs[r].NetBase)
      entrees.push_back({static_cast<int32_t>(r), FRangs[r].NetBase.get(), FRangs[r].BaseXi.get()});
  return entrees;
}

// ---- The current base ----

namespace {
int32_t GRangBaseCourante = 0;
}

int32_t RangBaseCourante() { return GRangBaseCourante; }
void SetRangBaseCourante(int32_t rang) { GRangBaseCourante = rang; }

TNetBase* NetBaseDuRang(int32_t rang) {
  TRef<IListeNetBases> liste = GetListeNetBases();
  return liste ? liste->NetBaseDuRang(rang) : nullptr;
}

bool BaseDuRangUtilisable(int32_t rang) {
  TRef<IListeNetBases> liste = GetListeNetBases();
  return liste && liste->BaseDuRangUtilisable(rang);
}

TNetBase* NetBaseCourante() { return NetBaseDuRang(GRangBaseCourante); }

namespace {
class TCrochetRequeteEntree : public TObjetInterfacable, public virtual ICrochetRequete {
  KORVO_CLASSE(TCrochetRequeteEntree, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICrochetRequete)
 public:
  explicit TCrochetRequeteEntree(int32_t rang) : TObjetInterfacable(true), FRang(rang) {}
  void DebutRequete() override {
    FPrecedents.push_back(RangBaseCourante());
    SetRangBaseCourante(FRang);
  }
  void FinRequete() override {
    if (FPrecedents.empty()) return;
    SetRangBaseCourante(FPrecedents.back());
    FPrecedents.pop_back();
  }

 private:
  int32_t FRang;
  std::vector<int32_t> FPrecedents;
};
}  // namespace

TRef<ICrochetRequete> CrochetRequeteDe(const TEntreeListeNetBases& entree) {
  if (entree.Rang < 0) return nullptr;
  return TRef<ICrochetRequete>(CreerRef<TCrochetRequeteEntree>(entree.Rang));
}

}  // namespace korvo
