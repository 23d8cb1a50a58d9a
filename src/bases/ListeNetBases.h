// IListeNetBases and TListeNetBases: the loaded bases by rank (rank 0 is the displayed base), each a stored base
// with its in-memory base, made by a base instanciator; the list's events and its subscribers
// (TAbonneurEvenementListeNetBase); the current base.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bases/InstanciateurBase.h"
#include "tables/MajGlobalesTablesXi.h"

namespace korvo {

KORVO_RS(ListeNetBases, FermetureImpossible, "Fermeture de la base %s impossible");

enum TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };

// One rank of the list.
struct TEntreeListeNetBases {
  int32_t Rang = -1;
  TNetBase* NetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
};

class TAbonneurEvenementListeNetBase;

class IListeNetBases : public virtual IInterface {
  KORVO_INTERFACE(IListeNetBases, "{10483759-89F9-4461-B50E-E14FAD1AE106}")
 public:
  // The published base (that of the default instanciator), else the first base in service; nil when none.
  virtual TNetBase* NetBaseEnService() = 0;
  // The first rank without a base; the number of ranks when none is free.
  virtual int32_t PremierRangLibre() = 0;
  virtual int32_t NombreRangs() = 0;
  // Creates the stored base of the rank through the instanciator (the default one when nil), links it to its
  // in-memory base, notifies ELB_AjoutCreation and answers it. A rank that already holds a base is refused.
  virtual TNetBase* CreerNetBaseAuRang(int32_t rang, IInstanciateurBase* instanciateur = nullptr) = 0;
  // Takes a base made elsewhere (ELB_AjoutManuel).
  virtual void AjouterNetBaseAuRang(int32_t rang, TProprio<TNetBase> netBase, std::unique_ptr<TBaseXi> baseXi) = 0;
  virtual TNetBase* NetBaseDuRang(int32_t rang) = 0;
  virtual TBaseXi* BaseXiDuRang(int32_t rang) = 0;
  // A base at the rank, loaded (its state ENB_Chargee set).
  virtual bool BaseDuRangUtilisable(int32_t rang) = 0;
  // A base at the rank with changes not yet written; false when none.
  virtual bool BaseDuRangModifiee(int32_t rang) = 0;
  // The file name without folder, and the folder, of the base at the rank; empty when none.
  virtual std::string NomFichierBaseDuRang(int32_t rang) = 0;
  virtual std::string RepertoireBaseDuRang(int32_t rang) = 0;
  // Notifies ELB_Suppression, then closes and frees the stored base, then its in-memory base.
  virtual void LibererNetBaseDuRang(int32_t rang) = 0;
  virtual void DechargerToutesLesBases() = 0;
  virtual TRef<IInstanciateurBase> GetInstanciateurParDefaut() = 0;
  virtual void SetInstanciateurParDefaut(IInstanciateurBase* instanciateur) = 0;
  // Subscribers (see TAbonneurEvenementListeNetBase, which calls these itself).
  virtual void Abonner(TAbonneurEvenementListeNetBase* abonne) = 0;
  virtual void Desabonner(TAbonneurEvenementListeNetBase* abonne) = 0;

 protected:
  ~IListeNetBases() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetListeNetBases, IListeNetBases)

// Follows the list for one rank (-1: every rank) with three optional callbacks: list events; base events,
// subscribed to a base when it enters the list and unsubscribed when it leaves; work-session events. Bases
// already in the list when it is created are followed at once. Destroying it unsubscribes.
class TAbonneurEvenementListeNetBase {
 public:
  using TEvenementListe = std::function<void(TypeEvenementListeBase, const TEntreeListeNetBases&)>;
  using TEvenementBase = std::function<void(TNetBase*, TypeEvenementNetBase)>;
  using TEvenementSession = std::function<void(TNetBase*, int32_t)>;

  TAbonneurEvenementListeNetBase(IListeNetBases* liste, int32_t rang, TEvenementListe surListe,
                                 TEvenementBase surBase = {}, TEvenementSession surSession = {});
  ~TAbonneurEvenementListeNetBase();
  TAbonneurEvenementListeNetBase(const TAbonneurEvenementListeNetBase&) = delete;
  TAbonneurEvenementListeNetBase& operator=(const TAbonneurEvenementListeNetBase&) = delete;

  int32_t Rang() const { return FRang; }
  bool Concerne(int32_t rang) const { return FRang == -1 || FRang == rang; }
  // Called by the list.
  void EvenementListe(TypeEvenementListeBase evenement, const TEntreeListeNetBases& entree);
  void EvenementSession(TNetBase* base, int32_t evenement) {
    if (FSurSession) FSurSession(base, evenement);
  }

 private:
  void SuivreBase(TNetBase* base, bool suivre);

  TRef<IListeNetBases> FListe;
  int32_t FRang;
  TEvenementListe FSurListe;
  TEvenementBase FSurBase;
  TEvenementSession FSurSession;
  std::vector<TNetBase*> FBasesSuivies;
};

class TListeNetBases : public TObjetInterfacable,
                       public virtual IListeNetBases,
                       public virtual IFournisseurInstanciateurBaseAuxiliaire {
  KORVO_CLASSE(TListeNetBases, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IListeNetBases, IFournisseurInstanciateurBaseAuxiliaire)
 public:
  explicit TListeNetBases(int32_t nombreRangs = 8, IInstanciateurBase* instanciateurParDefaut = nullptr);
  ~TListeNetBases() override;

  TNetBase* NetBaseEnService() override;
  int32_t PremierRangLibre() override;
  int32_t NombreRangs() override { return static_cast<int32_t>(FRangs.size()); }
  TNetBase* CreerNetBaseAuRang(int32_t rang, IInstanciateurBase* instanciateur = nullptr) override;
  void AjouterNetBaseAuRang(int32_t rang, TProprio<TNetBase> netBase, std::unique_ptr<TBaseXi> baseXi) override;
  TNetBase* NetBaseDuRang(int32_t rang) override;
  TBaseXi* BaseXiDuRang(int32_t rang) override;
  bool BaseDuRangUtilisable(int32_t rang) override;
  bool BaseDuRangModifiee(int32_t rang) override;
  std::string NomFichierBaseDuRang(int32_t rang) override;
  std::string RepertoireBaseDuRang(int32_t rang) override;
  void LibererNetBaseDuRang(int32_t rang) override;
  void DechargerToutesLesBases() override;
  TRef<IInstanciateurBase> GetInstanciateurParDefaut() override { return FInstanciateur; }
  void SetInstanciateurParDefaut(IInstanciateurBase* instanciateur) override {
    FInstanciateur = TRef<IInstanciateurBase>(instanciateur);
  }
  void Abonner(TAbonneurEvenementListeNetBase* abonne) override;
  void Desabonner(TAbonneurEvenementListeNetBase* abonne) override;

  // ---- IFournisseurInstanciateurBaseAuxiliaire ----
  TRef<IInstanciateurBase> CreerInstanciateurBaseAuxiliaire() override {
    return FFabriqueAuxiliaire ? FFabriqueAuxiliaire() : nullptr;
  }
  void SetFabriqueInstanciateurAuxiliaire(std::function<TRef<IInstanciateurBase>()> fabrique) {
    FFabriqueAuxiliaire = std::move(fabrique);
  }

  // Process-wide references to the in-memory bases of ranks: MettreAJour(rank, in-memory base) when a base enters
  // the list (at once for those already there), MettreAJour(rank, nil) before it leaves.
  void AjouterMajGlobales(IMajGlobalesTablesXi* maj);

  // The entries of the ranks that hold a base.
  std::vector<TEntreeListeNetBases> Entrees() const;

 private:
  struct TRangListe {
    TProprio<TNetBase> NetBase;
    std::unique_ptr<TBaseXi> BaseXi;
  };
  TRangListe* Rang(int32_t rang);
  void Placer(int32_t rang, TProprio<TNetBase> netBase, std::unique_ptr<TBaseXi> baseXi,
              TypeEvenementListeBase evenement);
  void Publier(TypeEvenementListeBase evenement, const TEntreeListeNetBases& entree);

  std::vector<TRangListe> FRangs;
  TRef<IInstanciateurBase> FInstanciateur;
  std::vector<TAbonneurEvenementListeNetBase*> FAbonnes;
  std::function<TRef<IInstanciateurBase>()> FFabriqueAuxiliaire;
  std::vector<TRef<IMajGlobalesTablesXi>> FMajGlobales;
};

// ---- The request bracket ----
// Notified by the server at the start and at the end of each client request it runs.
class ICrochetRequete : public virtual IInterface {
  KORVO_INTERFACE(ICrochetRequete, "{C71F5A08-2D96-4E3B-8A41-6B0D9E27F3C5}")
 public:
  virtual void DebutRequete() = 0;
  virtual void FinRequete() = 0;

 protected:
  ~ICrochetRequete() = default;
};

// The bracket of a list entry: its rank is the current base while a request runs, the previous rank comes back at
// the end (requests nest).
TRef<ICrochetRequete> CrochetRequeteDe(const TEntreeListeNetBases& entree);

// ---- The current base ----
// The rank of the current base (0, the displayed base, unless set).
int32_t RangBaseCourante();
void SetRangBaseCourante(int32_t rang);
// The stored base at the current rank of the registered list; nil when none. The name of the base that
// unqualified lookups use, and its stack, are those of NomBaseCourante.h (AffecterNomBaseCourante,
// EmpilerNomBaseCourante, DepilerNomBaseCourante).
TNetBase* NetBaseCourante();
TNetBase* NetBaseDuRang(int32_t rang);
bool BaseDuRangUtilisable(int32_t rang);

}  // namespace korvo
