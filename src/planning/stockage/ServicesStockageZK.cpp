#include "planning/stockage/ServicesStockageZK.h"

#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

namespace {

// The services of a base that was given none: the tables' checked paths (references and indexes checked, an
// identifier given), no notification beyond the tables' own.
// An article changed through its table's checked path; a missing article raises.
template <class X, class F>
void Modifier(X* table, uint32_t numero, F&& changer) {
  const auto* actuel = table->Contenu(numero);
  if (!actuel) throw EExceptionArticleInexistant(table, numero);
  auto article = *actuel;
  changer(article);
  table->ModifierArticle(numero, article);
}

class TServicesTablesZK : public TObjetInterfacable,
                          public virtual IStockageCalendrier,
                          public virtual IStockagePeriode,
                          public virtual IStockageAuthentifiant,
                          public virtual IStockageStatutProfesseur,
                          public virtual IStockageSousFamille,
                          public virtual IStockageTypologieCours,
                          public virtual IStockageFamille,
                          public virtual IStockageMotifAbsence,
                          public virtual IServicePhotoEleve,
                          public virtual IStockageSMSType,
                          public virtual IStockagePublicationSurInternet,
                          public virtual IServiceLibelleLongRessource {
  KORVO_CLASSE(TServicesTablesZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageCalendrier, IStockagePeriode, IStockageAuthentifiant,
                   IStockageStatutProfesseur, IStockageSousFamille, IStockageTypologieCours, IStockageFamille,
                   IStockageMotifAbsence, IServicePhotoEleve, IStockageSMSType, IStockagePublicationSurInternet,
                   IServiceLibelleLongRessource)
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
    Modifier(FBase->XiPeriode, numeroPeriode, [&](TypePeriode& periode) { periode.Couleur = couleur; });
  }

  uint32_t Creer(uint32_t numeroIndividu, TypeGenreConnexion genreConnexion, TypeGenreAuthentifiant genreAuthentifiant,
                 const std::string& login, const TypeMotDePasseChiffre& motDePasse) override {
    TypeAuthentifiant a;
    FBase->XiAuthentifiant->InitialiserArticle(a);
    a.NumeroIndividu = numeroIndividu;
    a.GenreConnexion = genreConnexion;
    a.GenreAuthentifiant = genreAuthentifiant;
    a.Login = TypeLoginChiffre::De(login);
    a.MotDePasse = motDePasse.VersScelle();  // never kept reversible
    return FBase->XiAuthentifiant->CreerArticle(a);
  }
  void ModifierMasquerMotDePasse(uint32_t numero, bool masquer) override {
    Modifier(FBase->XiAuthentifiant, numero, [&](TypeAuthentifiant& a) { a.MasquerMDP = masquer; });
  }

  uint32_t Creer(const std::string& nom, int32_t quotite, int32_t t1, int32_t t3) override {
    TypeStatutProfesseur s;
    FBase->XiStatutProfesseur->InitialiserArticle(s);
    s.Nom = nom;
    s.Quotite = quotite;
    s.T1 = t1;
    s.T3 = t3;
    return FBase->XiStatutProfesseur->CreerArticle(s);
  }
  void ModifierDefaut(uint32_t numero, bool defaut) override {
    TXiStatutProfesseur* statuts = FBase->XiStatutProfesseur;
    if (!statuts->Contenu(numero)) throw EExceptionArticleInexistant(statuts, numero);
    std::vector<uint32_t> numeros;
    for (uint32_t n : *statuts) numeros.push_back(n);
    for (uint32_t n : numeros) {
      const bool voulu = n == numero ? defaut : defaut ? false : statuts->Contenu(n)->Defaut;
      Modifier(statuts, n, [&](TypeStatutProfesseur& s) { s.Defaut = voulu; });
    }
  }

  uint32_t Creer(const std::string& nom, uint32_t numeroFamille) override {
    TypeSousFamille s;
    FBase->XiSousFamille->InitialiserArticle(s);
    s.Nom = nom;
    s.NumeroFamille = numeroFamille;
    return FBase->XiSousFamille->CreerArticle(s);
  }

  uint32_t Creer(const std::string& nom) override {
    TypeTypologieCours t;
    FBase->XiTypologieCours->InitialiserArticle(t);
    t.Nom = nom;
    return FBase->XiTypologieCours->CreerArticle(t);
  }

  uint32_t Creer(TypeGenresFamilles genres, const std::string& nom) override {
    TypeFamille f;
    FBase->XiFamille->InitialiserArticle(f);
    f.Genres = genres;
    f.Nom = nom;
    return FBase->XiFamille->CreerArticle(f);
  }
  void ModifierNom(uint32_t numero, const std::string& nom) override {
    Modifier(FBase->XiFamille, numero, [&](TypeFamille& f) { f.Nom = nom; });
  }
  void AjouterGenre(uint32_t numero, TypeGenreFamilles genre) override {
    Modifier(FBase->XiFamille, numero, [&](TypeFamille& f) { f.Genres |= GenresFamilles({genre}); });
  }
  void AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle,
                                  uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    const TypeSousFamille* sousFamille = FBase->XiSousFamille->Contenu(ANumeroSousFamille);
    if (!sousFamille) throw EExceptionArticleInexistant(FBase->XiSousFamille, ANumeroSousFamille);
    ANumeroCree = FBase->XiRelationFamille->CreerArticle(
        TypeRelationFamille{0, ANumeroArticle, AGenreFamille, sousFamille->NumeroFamille, ANumeroSousFamille});
  }
  [[nodiscard]] TRef<IResultat> SupprimerTableauRelationsFamille(const std::vector<uint32_t>& ARelations,
                                                                 TypeOptionOperationTableau AOption) override {
    TRef<TResultatOperationTableau> resultat(korvo::CreerRef<TResultatOperationTableau>());
    resultat->DefinirTable(FBase->XiRelationFamille);
    for (uint32_t n : ARelations) {
      try {
        FBase->XiRelationFamille->Supprimer(n);
      } catch (const std::exception& e) {
        resultat->AjouterException(e, n, AOption);
        continue;
      }
      resultat->AjouterSucces();
    }
    return resultat->Terminer(AOption);
  }
  void DupliquerPourLElementDuGenre(uint32_t AAncien, TypeGenreFamilles AGenre, uint32_t ANouveau) override {
    TXiRelationFamille& relations = *FBase->XiRelationFamille;
    for (uint32_t n : relations.ListeRelationsDeElement(AAncien, AGenre)) {
      TypeRelationFamille copie = *relations.Contenu(n);
      if (AGenre == GF_Cours && FBase->XiCours->EstCoursPere(ANouveau))
        throw Exception("Un cours père n'appartient à aucune famille");
      copie.Ident = 0;
      copie.NumeroElement = ANouveau;
      relations.CreerArticle(copie);
    }
  }

  uint32_t CreerSurModele(const TypeMotifAbsence& modele) override {
    TypeMotifAbsence m = modele;
    m.Ident = 0;
    return FBase->XiMotifAbsence->CreerArticle(m);
  }

  uint32_t Creer(const TypeSMSTypeCP& modele) override {
    TypeSMSTypeCP m = modele;
    m.Ident = 0;
    return FBase->XiSMSType->CreerArticle(m);
  }

  uint32_t Creer(uint32_t identPere, const std::string& nom, uint32_t indice, const std::string& valeur,
                 TypeHttpVariable type, bool publie, bool modifie) override {
    TypePublicationSurInternet e;
    FBase->XiPublicationSurInternet->InitialiserArticle(e);
    e.IdentPere = identPere;
    e.Nom = nom;
    e.Indice = indice;
    e.Valeur = valeur;
    e.ValeurParDefaut = valeur;
    e.TypeVariable = type;
    e.Publie = publie;
    e.Modifie = modifie;
    return FBase->XiPublicationSurInternet->CreerArticle(e);
  }
  void ModifierValeur(uint32_t numero, const std::string& valeur, bool modifie) override {
    Modifier(FBase->XiPublicationSurInternet, numero, [&](TypePublicationSurInternet& e) {
      e.Valeur = valeur;
      if (!modifie) e.ValeurParDefaut = valeur;
      e.Modifie = modifie;
    });
  }
  void ModifierPublie(uint32_t numero, bool publie, bool modifie) override {
    Modifier(FBase->XiPublicationSurInternet, numero, [&](TypePublicationSurInternet& e) {
      e.Publie = publie;
      e.Modifie = modifie;
    });
  }
  void Supprimer(uint32_t numero) override {
    if (!FBase->XiPublicationSurInternet->Supprimer(numero))
      throw EExceptionArticleInexistant(FBase->XiPublicationSurInternet, numero);
  }

  void ModifierLibelleLong(uint32_t numeroRessource, const std::string& libelle) override {
    Modifier(FBase->XiRessource, numeroRessource, [&](TypeRessource& r) { r.LibelleLong = libelle; });
  }

  void AffecterPhoto(uint32_t numeroEleve, uint32_t numeroFichierExterne) override {
    Modifier(FBase->XiEleve, numeroEleve, [&](TypeEleve& e) { e.NumeroPhoto = numeroFichierExterne; });
  }

 private:
  TBaseXiZK* FBase;
};

// Apart: its creation has the signature of the typologies' one.
class TServiceAvantagesTablesZK : public TObjetInterfacable, public virtual IStockageAvantageEnNature {
  KORVO_CLASSE(TServiceAvantagesTablesZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageAvantageEnNature)
 public:
  explicit TServiceAvantagesTablesZK(TBaseXiZK* baseXiZK) : TObjetInterfacable(true), FBase(baseXiZK) {}
  uint32_t Creer(const std::string& libelle) override {
    TypeAvantageEnNature a;
    FBase->XiAvantageEnNature->InitialiserArticle(a);
    a.Libelle = libelle;
    return FBase->XiAvantageEnNature->CreerArticle(a);
  }

 private:
  TBaseXiZK* FBase;
};

// The template services apart: their creation has the signature of the typologies' one. `I` the interface, `X` the
// template table of records `T`.
template <class I, class X, class T>
class TServiceMaquettesTablesZK : public TObjetInterfacable, public virtual I {
  KORVO_INTERFACES(TObjetInterfacable, I)
 public:
  explicit TServiceMaquettesTablesZK(X* table) : TObjetInterfacable(true), FTable(table) {}
  uint32_t Creer(const std::string& libelle) override {
    T m;
    FTable->InitialiserArticle(m);
    m.Libelle = libelle;
    return FTable->CreerArticle(m);
  }
  void ModifierEstParDefaut(uint32_t numero, bool estParDefaut) override {
    Modifier(FTable, numero, [&](auto& m) { m.EstParDefaut = estParDefaut; });
  }

 private:
  X* FTable;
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
  if (!tables)
    tables = TRef<IInterface>(static_cast<IStockageCalendrier*>(korvo::Creer<TServicesTablesZK>(base).release()));
  return *dynamic_cast<I*>(tables.get());
}
}  // namespace

IStockageCalendrier& TServicesStockageZK::ServiceCalendrier() { return Service(FCalendrier, FTables, FBaseXiZK); }
IStockagePeriode& TServicesStockageZK::ServicePeriode() { return Service(FPeriode, FTables, FBaseXiZK); }
IStockageAuthentifiant& TServicesStockageZK::ServiceAuthentifiant() {
  return Service(FAuthentifiant, FTables, FBaseXiZK);
}
IStockageStatutProfesseur& TServicesStockageZK::ServiceStatutProfesseur() {
  return Service(FStatutProfesseur, FTables, FBaseXiZK);
}
IStockageSousFamille& TServicesStockageZK::ServiceSousFamille() { return Service(FSousFamille, FTables, FBaseXiZK); }
IStockageTypologieCours& TServicesStockageZK::ServiceTypologieCours() {
  return Service(FTypologieCours, FTables, FBaseXiZK);
}
IStockageFamille& TServicesStockageZK::ServiceFamille() { return Service(FFamille, FTables, FBaseXiZK); }
IStockageMotifAbsence& TServicesStockageZK::ServiceMotifAbsence() { return Service(FMotifAbsence, FTables, FBaseXiZK); }
IServicePhotoEleve& TServicesStockageZK::ServiceEleve() { return Service(FEleve, FTables, FBaseXiZK); }
IStockageSMSType& TServicesStockageZK::ServiceSMSType() { return Service(FSMSType, FTables, FBaseXiZK); }
IServiceLibelleLongRessource& TServicesStockageZK::ServiceRessource() {
  return Service(FRessource, FTables, FBaseXiZK);
}
IStockagePublicationSurInternet& TServicesStockageZK::ServicePublicationSurInternet() {
  return Service(FPublication, FTables, FBaseXiZK);
}
IStockageMaquetteBulletin& TServicesStockageZK::ServiceMaquetteBulletin() {
  if (!FMaquetteBulletin)
    FMaquetteBulletin =
        korvo::Creer<TServiceMaquettesTablesZK<IStockageMaquetteBulletin, TXiMaquetteBulletin, TypeMaquetteBulletin>>(
            FBaseXiZK->XiMaquetteBulletin)
            .release();
  return *FMaquetteBulletin;
}
IStockageMaquetteReleve& TServicesStockageZK::ServiceMaquetteReleve() {
  if (!FMaquetteReleve)
    FMaquetteReleve =
        korvo::Creer<TServiceMaquettesTablesZK<IStockageMaquetteReleve, TXiMaquetteReleve, TypeMaquetteReleve>>(
            FBaseXiZK->XiMaquetteReleve)
            .release();
  return *FMaquetteReleve;
}
IStockageAvantageEnNature& TServicesStockageZK::ServiceAvantageEnNature() {
  if (!FAvantageEnNature) FAvantageEnNature = korvo::Creer<TServiceAvantagesTablesZK>(FBaseXiZK).release();
  return *FAvantageEnNature;
}
void TServicesStockageZK::DiffererSynchronisation(TypeSynchronisationDifferee synchronisation) {
  for (const TypeSynchronisationDifferee& d : FDifferees)
    if (d.Genre == synchronisation.Genre && d.Version == synchronisation.Version) return;
  FDifferees.push_back(std::move(synchronisation));
}

TBaseXiUTI* TServicesStockageZK::BaseUtilisateurs() {
  if (FBaseUtilisateursMasquee) return nullptr;
  return FBaseUtilisateurs ? FBaseUtilisateurs : GetBaseXiUTI();
}

}  // namespace korvo
