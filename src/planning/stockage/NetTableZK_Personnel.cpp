#include "planning/stockage/NetTableZK_Personnel.h"

#include <exception>
#include <memory>

#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

namespace {

// The synchronisations of the planning base with the user base, run through the user-administration service (none
// without it): after a section is read, and for an empty table. A served base runs them after its reading.
using TSynchronisation = TServicesStockageZK::TypeSynchronisationLecture;

void Synchroniser(TBaseXiZK* base, TSynchronisation genre, const TypeVersion& version) {
  TServicesStockageZK& services = TServicesStockageZK::DeLaBase(base);
  IServiceAdministreUtilisateur* service = services.ServiceAdministreUtilisateur();
  if (!service) return;
  if (services.SynchronisationsDifferees()) {
    services.DiffererSynchronisation({genre, version});
    return;
  }
  switch (genre) {
    case TSynchronisation::Personnel:
      service->SynchroniserPersonnel(false);
      break;
    case TSynchronisation::CopieGroupeUtilisateur:
      service->SynchroniserCopieGroupeUtilisateur();
      break;
    case TSynchronisation::CopieUtilisateur:
      service->SynchroniserCopieUtilisateur(version);
      break;
  }
}

class TConvertisseurSynchronisation : public TObjetInterfacable, public virtual IConvertisseurPostTable {
  KORVO_CLASSE(TConvertisseurSynchronisation, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConvertisseurPostTable)
 public:
  TConvertisseurSynchronisation(TBaseXiZK* base, TSynchronisation genre, TypeVersion version)
      : TObjetInterfacable(true), FBase(base), FGenre(genre), FVersion(std::move(version)) {}
  [[nodiscard]] TRef<IResultat> TraiterPostTable(TClasse) override {
    Synchroniser(FBase, FGenre, FVersion);
    return nullptr;
  }

 private:
  TBaseXiZK* FBase;
  TSynchronisation FGenre;
  TypeVersion FVersion;
};

class TGestionnaireArticlesInitiauxSynchronisation : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxSynchronisation, TGestionnaireArticlesInitiauxZK)
 public:
  TGestionnaireArticlesInitiauxSynchronisation(TBaseXiZK* base, TSynchronisation genre, TypeVersion version)
      : TGestionnaireArticlesInitiauxZK(base), FGenre(genre), FVersion(std::move(version)) {}
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override {
    if (nombreAvant == 0 && FBaseXiZK) Synchroniser(FBaseXiZK, FGenre, FVersion);
  }

 private:
  TSynchronisation FGenre;
  TypeVersion FVersion;
};

void InscrireSynchronisation(TDictionnaireConvertisseurs& dictionnaire, TBaseXiZK* base, TSynchronisation genre,
                             const char* nom, TClasse table, const TypeVersion& version) {
  if (!base) return;
  dictionnaire.AjouterConvertisseurPostTable(
      nom, korvo::Creer<TConvertisseurSynchronisation>(base, genre, version).release(), {table});
}

void InscrireGestionnaire(TBaseXiZK* base, TSynchronisation genre, TClasse table, const TypeVersion& version) {
  base->AjouterGestionnaireArticlesInitiaux(
      table, TRef<IGestionnaireArticlesInitiaux>(
                 korvo::CreerRef<TGestionnaireArticlesInitiauxSynchronisation>(base, genre, version)));
}

template <class N>
void LirePersonnel(const N& net, TypePersonnel& a, TBaseXiZK* base, TRef<IResultat>& erreurs,
                   TXiClientServeur_* source) {
  CopierChampsCommuns(net, a);
  a.Genre = static_cast<TypeGenrePersonnel>(net.Genre);
  a.EspacePNet = static_cast<TypeEspaceZadadAva>(net.EspacePNet);
  a.NoTableExterne =
      IdentVersNumero(base->XiCopieUtilisateur, net.IdentTableExterne, RegleOptionnelle, erreurs, source);
  a.NumeroCivilite = IdentVersNumero(base->XiCivilite, net.IdentCivilite, RegleOptionnelle, erreurs, source);
}

}  // namespace

// ---- Staff ----

void TActionPLIdentifiantsAvant11_0_0::Init() {
  TActionPostLectureArticleZK::Init();
  FIdentifiantConnexion = TypeLoginChiffre();
  FIdentifiantCAS = TypeLoginChiffre();
  FMotDePasse.Vider();
}

void TActionPLIdentifiantsAvant11_0_0::SetInfos(const std::string& identifiantConnexion,
                                                const std::string& identifiantCAS, const std::string& motDePasse) {
  FIdentifiantConnexion.Affecter(identifiantConnexion);
  FIdentifiantCAS.Affecter(identifiantCAS);
  if (motDePasse.empty())
    FMotDePasse.Vider();
  else
    FMotDePasse.AffecterScelle(motDePasse);
  Activer();
}

TRef<IResultat> TActionPLIdentifiantsAvant11_0_0::Executer(uint32_t numero) {
  const std::string& stocke = FIdentifiantConnexion.ValeurEnClair();
  const std::string nom = stocke.empty() ? NomIndividu(numero) : std::string();
  TXiAuthentifiant* authentifiants = FBaseXiZK->XiAuthentifiant;
  const std::string login = authentifiants->GenererLoginUnique(stocke.empty() ? nom : stocke, FGenre);
  IStockageAuthentifiant& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceAuthentifiant();
  if (!login.empty()) {
    const uint32_t cree = service.Creer(numero, FGenre, GAut_Net, login, FMotDePasse);
    service.ModifierMasquerMotDePasse(cree, true);
  }
  if (!FIdentifiantCAS.ValeurEnClair().empty())
    service.Creer(numero, FGenre, GAut_CAS, FIdentifiantCAS.ValeurEnClair(), TypeMotDePasseChiffre());
  return nullptr;
}

std::string TActionPLAIdentifiantsPersonnelAvant11_0_0::NomIndividu(uint32_t numero) const {
  const TypePersonnel* personnel = FBaseXiZK->XiPersonnel->Contenu(numero);
  return personnel ? personnel->Nom : std::string();
}

void TNetPersonnel::NetVersArticle(const TypeNetPersonnel& net, TypePersonnel& a, TRef<IResultat>& erreurs) {
  LirePersonnel(net, a, BaseXiZK(), erreurs, Table());
}

void TNetPersonnel::ArticleVersNet(const TypePersonnel& a, TypeNetPersonnel& net, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.Genre = a.Genre;
  net.EspacePNet = a.EspacePNet;
  net.IdentTableExterne = Ecrire(BaseXiZK()->XiCopieUtilisateur, a.NoTableExterne, RegleOptionnelle, erreurs);
  net.IdentCivilite = Ecrire(BaseXiZK()->XiCivilite, a.NumeroCivilite, RegleOptionnelle, erreurs);
}

bool TNetPersonnel::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PERSONNEL");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 30);
  Colonne<TStructureChampChaine>(t, "PRENOMS", 30);
  Colonne<TStructureChampReference>(t, "IDENTCIVILITE", false);
  Colonne<TStructureChampReference>(t, "IDENTCUTILISATEUR", false);
  Colonne<TStructureChampChaine>(t, "GENRE", 50);
  Colonne<TStructureChampChaine>(t, "ESPACEPNET", 50);
  Colonne<TStructureChampChaine>(t, "MAIL", 60);
  Colonne<TStructureChampChaine>(t, "TELFIXE", 20);
  Colonne<TStructureChampChaine>(t, "TELPORTINDICATIF", 20);
  Colonne<TStructureChampChaine>(t, "TELPORTNUMERO", 20);
  t.SetContraintePK("PK_ZEK_PERSONNEL", {"IDENT"});
  t.AjouterContrainteFK("FK_PERSONNELCIV", "IDENTCIVILITE", DescriptionTable(tables, "TXiCivilite"));
  t.AjouterContrainteFK("FK_PERSONNELCUTIL", "IDENTCUTILISATEUR", DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterIndex("IX_ZEK_PERSONNEL", false, {"NOM", "PRENOMS"});
  return true;
}

void TNetPersonnel::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetPersonnel& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "IDENTCUTILISATEUR", int64_t{net.IdentTableExterne});
  ValeurColonne(c, "GENRE", LibelleGenrePersonnel(net.Genre));
  ValeurColonne(c, "ESPACEPNET",
                net.EspacePNet == EPN_Secretariat  ? LireChaine(NetTableZK_Personnel_RS_Secretariat)
                : net.EspacePNet == EPN_Appariteur ? LireChaine(NetTableZK_Personnel_RS_EspaceAppariteur)
                                                   : std::string());
  ValeurColonne(c, "MAIL", net.Email);
  ValeurColonne(c, "TELFIXE", net.TelephoneFixe);
  ValeurColonne(c, "TELPORTINDICATIF", net.TelephonePortable.Indicatif);
  ValeurColonne(c, "TELPORTNUMERO", net.TelephonePortable.Numero);
}

void TNetPersonnel::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  InscrireSynchronisation(dictionnaire, BaseXiZK(), TSynchronisation::Personnel, "SynchronisationPersonnel",
                          TXiPersonnel::ClasseStatique(), VersionInscription());
}

void TNetPersonnelAvant11_0_0::NetVersArticle(const TypeNetPersonnelAvant11_0_0& net, TypePersonnel& a,
                                              TRef<IResultat>& erreurs) {
  LirePersonnel(net, a, BaseXiZK(), erreurs, Table());
  if (FAction) FAction->SetInfos(net.IdentifiantConnexion, net.IdentifiantCAS, net.MotDePasse);
}

void TNetPersonnelAvant11_0_0::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  InscrireSynchronisation(dictionnaire, BaseXiZK(), TSynchronisation::Personnel, "SynchronisationPersonnel",
                          TXiPersonnel::ClasseStatique(), VersionInscription());
}

// ---- Credentials ----

TXiClientServeur_* TNetAuthentifiant::TableIndividus(TypeGenreConnexion genre) const {
  TBaseXiZK* base = BaseXiZK();
  switch (genre) {
    case GConnex_Eleve:
      return base->XiEleve;
    case GConnex_Personnel:
      return base->XiPersonnel;
    case GConnex_Professeur:
    case GConnex_Salle:
      return base->XiRessource;
    case GConnex_PanneauLumineux:
      return base->XiPanneauLumineux;
  }
  return nullptr;
}

void TNetAuthentifiant::NetVersArticle(const TypeNetAuthentifiant& net, TypeAuthentifiant& a,
                                       TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.GenreConnexion = static_cast<TypeGenreConnexion>(net.GenreConnexion);
  a.GenreAuthentifiant = static_cast<TypeGenreAuthentifiant>(net.GenreAuthentifiant);
  a.GenreModifMDP = static_cast<TypeModificationMotDePasse>(net.GenreModifMDP);
  if (TXiClientServeur_* individus = TableIndividus(a.GenreConnexion))
    a.NumeroIndividu = Lire(individus, net.IdentIndividu, RegleObligatoire, erreurs);
  else
    AjouterErreurSous(erreurs, Format(NetTableZK_Personnel_RS_ErreurDeserialisation, {GetNom(), NomClasse()}),
                      LireChaine(NetTableZK_Personnel_RS_GenreConnexionNonGere));
}

void TNetAuthentifiant::ArticleVersNet(const TypeAuthentifiant& a, TypeNetAuthentifiant& net,
                                       TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.GenreConnexion = a.GenreConnexion;
  net.GenreAuthentifiant = a.GenreAuthentifiant;
  net.GenreModifMDP = a.GenreModifMDP;
  if (TXiClientServeur_* individus = TableIndividus(a.GenreConnexion))
    net.IdentIndividu = Ecrire(individus, a.NumeroIndividu, RegleObligatoire, erreurs);
  else
    AjouterErreurSous(erreurs, Format(NetTableZK_Personnel_RS_ErreurSerialisation, {GetNom()}),
                      LireChaine(NetTableZK_Personnel_RS_GenreConnexionNonGere));
}

// ---- Copies of the user base ----

namespace {
// The entry of the user base an identifier names (0 when none or without user base), detached (0) when its name
// differs from the copy's unless the record comes from a modification command.
template <class X, class F>
uint32_t Original(X* table, uint32_t ident, bool modification, F&& memeNom) {
  if (!table || ident == 0) return 0;
  const uint32_t numero = table->NumeroDIdent(ident);
  if (numero == 0 || modification) return numero;
  const auto* entree = table->Contenu(numero);
  return !entree || memeNom(*entree) ? numero : 0;
}
template <class X>
uint32_t IdentOriginal(X* table, uint32_t numero) {
  return table && numero != 0 ? table->IdentDeNumero(numero) : 0;
}
TXiGroupeUtilisateurs* Groupes(TBaseXiZK* base) {
  TBaseXiUTI* uti = TServicesStockageZK::DeLaBase(base).BaseUtilisateurs();
  return uti ? uti->Groupes() : nullptr;
}
TXiUtilisateur* Utilisateurs(TBaseXiZK* base) {
  TBaseXiUTI* uti = TServicesStockageZK::DeLaBase(base).BaseUtilisateurs();
  return uti ? uti->Utilisateurs() : nullptr;
}
}  // namespace

void TNetCopieGroupeUtilisateur::NetVersArticle(const TypeNetCopieGroupeUtilisateur& net, TypeCopieGroupeUtilisateur& a,
                                                TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  a.NoOriginal = Original(Groupes(BaseXiZK()), net.IdentOriginal, FModification,
                          [&](const auto& entree) { return entree.Nom == net.Nom; });
}

void TNetCopieGroupeUtilisateur::ArticleVersNet(const TypeCopieGroupeUtilisateur& a, TypeNetCopieGroupeUtilisateur& net,
                                                TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
  net.IdentOriginal = IdentOriginal(Groupes(BaseXiZK()), a.NoOriginal);
}

bool TNetCopieGroupeUtilisateur::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_CopieGroupeUtilisateur");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 80);
  t.SetContraintePK("PK_ZEK_CopieGroupeUtilisateur", {"IDENT"});
  t.AjouterIndex("IX_ZEK_CopieGroupeUtilisateur", true, {"NOM"});
  return true;
}

void TNetCopieGroupeUtilisateur::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  InscrireSynchronisation(dictionnaire, BaseXiZK(), TSynchronisation::CopieGroupeUtilisateur,
                          "SynchronisationCopieGroupeUtilisteur", TXiCopieGroupeUtilisateur::ClasseStatique(),
                          VersionInscription());
}

namespace {
template <class N>
void LireCopieUtilisateur(const N& net, TypeCopieUtilisateur& a, TBaseXiZK* base, bool modification,
                          TRef<IResultat>& erreurs, TXiClientServeur_* source) {
  CopierChampsCommuns(net, a);
  a.NoOriginal = Original(Utilisateurs(base), net.IdentOriginal, modification,
                          [&](const auto& entree) { return entree.Nom == a.Nom && entree.Prenom == a.Prenom; });
  a.NoCopieGroupe =
      IdentVersNumero(base->XiCopieGroupeUtilisateur, net.IdentCopieGroupe, RegleTolerante, erreurs, source);
}
}  // namespace

void TNetCopieUtilisateur::NetVersArticle(const TypeNetCopieUtilisateur& net, TypeCopieUtilisateur& a,
                                          TRef<IResultat>& erreurs) {
  LireCopieUtilisateur(net, a, BaseXiZK(), FModification, erreurs, Table());
}

void TNetCopieUtilisateur::ArticleVersNet(const TypeCopieUtilisateur& a, TypeNetCopieUtilisateur& net,
                                          TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentOriginal = IdentOriginal(Utilisateurs(BaseXiZK()), a.NoOriginal);
  net.IdentCopieGroupe = Ecrire(BaseXiZK()->XiCopieGroupeUtilisateur, a.NoCopieGroupe, RegleOptionnelle, erreurs);
}

bool TNetCopieUtilisateur::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_COPIEUTILISATEUR");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 80);
  Colonne<TStructureChampReference>(t, "IDENTCOPIEGROUPEUTILISATEUR", false);
  t.SetContraintePK("PK_ZEK_COPIEUTILISATEUR", {"IDENT"});
  t.AjouterIndex("IX_ZEK_COPIEUTILISATEUR", false, {"NOM"});
  return true;
}

void TNetCopieUtilisateur::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetCopieUtilisateur& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "IDENTCOPIEGROUPEUTILISATEUR", int64_t{net.IdentCopieGroupe});
}

void TNetCopieUtilisateur::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  InscrireSynchronisation(dictionnaire, BaseXiZK(), TSynchronisation::CopieUtilisateur,
                          "SynchronisationCopieUtilisteur", TXiCopieUtilisateur::ClasseStatique(),
                          VersionInscription());
}

void TNetCopieUtilisateurAvant10_0_0::NetVersArticle(const TypeNetCopieUtilisateurAvant10_0_0& net,
                                                     TypeCopieUtilisateur& a, TRef<IResultat>& erreurs) {
  LireCopieUtilisateur(net, a, BaseXiZK(), false, erreurs, Table());
}

void TNetCopieUtilisateurAvant10_0_0::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  InscrireSynchronisation(dictionnaire, BaseXiZK(), TSynchronisation::CopieUtilisateur,
                          "SynchronisationCopieUtilisteur", TXiCopieUtilisateur::ClasseStatique(),
                          VersionInscription());
}

// ---- Instanciators ----

TNetXi* TInstanciateurPersonnel::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetPersonnel, TAncienneStructure<TNetPersonnelAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiPersonnel, {10, 0, 0, 0}, "PERSONNEL");
  if (auto* ancien = dynamic_cast<TNetPersonnelAvant11_0_0*>(net)) {
    auto action = std::make_unique<TActionPLAIdentifiantsPersonnelAvant11_0_0>(ancien);
    ancien->SetActionIdentifiants(action.get());
    ancien->AjouterActionPostLecture(std::move(action));
  }
  InscrireGestionnaire(base, TSynchronisation::Personnel, TXiPersonnel::ClasseStatique(), netBase->GetVersion());
  return net;
}

TNetXi* TInstanciateurAuthentifiant::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetAuthentifiant>(base->XiAuthentifiant, {11, 0, 0, 0}, "AUTHENTIFIANT")
              : nullptr;
}

TNetXi* TInstanciateurCopieGroupeUtilisateur::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = netBase->InscrireTable<TNetCopieGroupeUtilisateur>(base->XiCopieGroupeUtilisateur, {8, 0, 0, 0},
                                                                   "CopieGroupeUtilisateur");
  InscrireGestionnaire(base, TSynchronisation::CopieGroupeUtilisateur, TXiCopieGroupeUtilisateur::ClasseStatique(),
                       netBase->GetVersion());
  return net;
}

TNetXi* TInstanciateurCopieUtilisateur::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net =
      InscrireSelonVersion<TNetCopieUtilisateur, TAncienneStructure<TNetCopieUtilisateurAvant10_0_0, 10, 0, 0>>(
          netBase, base->XiCopieUtilisateur, {8, 0, 0, 0}, "COPIEUTILISATEUR");
  InscrireGestionnaire(base, TSynchronisation::CopieUtilisateur, TXiCopieUtilisateur::ClasseStatique(),
                       netBase->GetVersion());
  return net;
}

}  // namespace korvo
