#include "planning/stockage/ServicesStockageZK.h"

#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Periode.h"

namespace korvo {

namespace {

// The services of a base that was given none: the tables' checked paths (references and indexes checked, an
// identifier given), no notification beyond the tables' own.
class TServicesTablesZK : public TObjetInterfacable,
                          public virtual IServiceCalendrier,
                          public virtual IServicePeriode,
                          public virtual IServiceAuthentifiant {
  KORVO_CLASSE(TServicesTablesZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceCalendrier, IServicePeriode, IServiceAuthentifiant)
 public:
  explicit TServicesTablesZK(TBaseXiZK* baseXiZK) : TObjetInterfacable(true), FBase(baseXiZK) {}

  uint32_t Creer(const std::string& libelle, uint32_t numeroModele, bool estParDefaut) override {
    TypeCalendrier calendrier;
    FBase->XiCalendrier->InitialiserArticle(calendrier);
    if (const TypeCalendrier* modele = numeroModele ? FBase->XiCalendrier->Contenu(numeroModele) : nullptr)
      calendrier = *modele;
    calendrier.Ident = 0;
    calendrier.Libelle = libelle;
    calendrier.EstParDefaut = estParDefaut;
    return FBase->XiCalendrier->CreerArticle(calendrier);
  }

  uint32_t Creer(const std::string& libelle, uint32_t numeroCalendrier, const TypeDomaine& domaine,
                 uint32_t ordre) override {
    TypePeriode periode;
    FBase->XiPeriode->InitialiserArticle(periode);
    periode.Libelle = libelle;
    periode.NumeroCalendrier = numeroCalendrier;
    periode.Domaine = domaine;
    periode.Ordre = ordre;
    return FBase->XiPeriode->CreerArticle(periode);
  }
  void ModifierCouleur(uint32_t numeroPeriode, TColor couleur) override {
    const TypePeriode* actuelle = FBase->XiPeriode->Contenu(numeroPeriode);
    if (!actuelle) throw EExceptionArticleInexistant(FBase->XiPeriode, numeroPeriode);
    TypePeriode periode = *actuelle;
    periode.Couleur = couleur;
    FBase->XiPeriode->ModifierArticle(numeroPeriode, periode);
  }

  uint32_t Creer(uint32_t numeroIndividu, TypeGenreConnexion genreConnexion, TypeGenreAuthentifiant genreAuthentifiant,
                 const std::string& login, const TypeMotDePasseChiffre& motDePasse) override {
    TypeAuthentifiant a;
    FBase->XiAuthentifiant->InitialiserArticle(a);
    a.NumeroIndividu = numeroIndividu;
    a.GenreConnexion = genreConnexion;
    a.GenreAuthentifiant = genreAuthentifiant;
    a.Login = TypeLoginChiffre::De(login);
    a.MotDePasse = motDePasse;
    return FBase->XiAuthentifiant->CreerArticle(a);
  }
  void ModifierMasquerMotDePasse(uint32_t numero, bool masquer) override {
    const TypeAuthentifiant* actuel = FBase->XiAuthentifiant->Contenu(numero);
    if (!actuel) throw EExceptionArticleInexistant(FBase->XiAuthentifiant, numero);
    TypeAuthentifiant a = *actuel;
    a.MasquerMDP = masquer;
    FBase->XiAuthentifiant->ModifierArticle(numero, a);
  }

 private:
  TBaseXiZK* FBase;
};

}  // namespace

TServicesStockageZK::TServicesStockageZK(TBaseXiZK* baseXiZK) : FBaseXiZK(baseXiZK) {}
TServicesStockageZK::~TServicesStockageZK() = default;

TServicesStockageZK& TServicesStockageZK::DeLaBase(TBaseXiZK* baseXiZK) {
  if (auto* services = static_cast<TServicesStockageZK*>(baseXiZK->GetObjet(ClasseStatique()))) return *services;
  auto* services = new TServicesStockageZK(baseXiZK);
  baseXiZK->AjouterObjet(services);
  return *services;
}

namespace {
template <class I>
I& Service(TRef<I>& donne, TRef<IInterface>& tables, TBaseXiZK* base) {
  if (donne) return *donne;
  if (!tables) tables = TRef<IInterface>(static_cast<IServiceCalendrier*>(korvo::Creer<TServicesTablesZK>(base)));
  return *dynamic_cast<I*>(tables.get());
}
}  // namespace

IServiceCalendrier& TServicesStockageZK::ServiceCalendrier() { return Service(FCalendrier, FTables, FBaseXiZK); }
IServicePeriode& TServicesStockageZK::ServicePeriode() { return Service(FPeriode, FTables, FBaseXiZK); }
IServiceAuthentifiant& TServicesStockageZK::ServiceAuthentifiant() {
  return Service(FAuthentifiant, FTables, FBaseXiZK);
}
TBaseXiUTI* TServicesStockageZK::BaseUtilisateurs() { return FBaseUtilisateurs ? FBaseUtilisateurs : GetBaseXiUTI(); }

}  // namespace korvo
