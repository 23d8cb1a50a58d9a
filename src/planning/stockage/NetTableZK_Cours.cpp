#include "planning/stockage/NetTableZK_Cours.h"

#include <algorithm>
#include <array>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/NetTableZK_Cursus.h"
#include "planning/stockage/TextesEnumerationsCours.h"

namespace korvo {

// ---- Courses ----

TypeEtatCours EtatCoursAvant10_0_0(uint8_t etat) {
  switch (etat) {
    case _EnEchec:
      return EnEchec;
    case _Impose:
      return Impose;
    case _Pose:
      return Pose;
    case _APoser:
      return APoser;
    default:
      return NonPlacable;
  }
}

template <class N, template <class, class> class Base>
void TNetCours_Base<N, Base>::LireCommun(const N& net, TypeCours& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* base = this->BaseXiZK();
  CopierChampsCommuns(net, a);
  a.ParenteCours = static_cast<TypeParenteCours>(net.ParenteCours);
  a.Fractionnement = static_cast<TypeGenreFractionnement>(net.Fractionnement);
  a.Protection = static_cast<TypeProtectionAcces>(net.Protection);
  a.StatusExportationTaviron = static_cast<TypeStatusExportationTaviron>(net.StatusExportationTaviron);
  a.NumeroMatiere = this->Lire(base->XiMatiere, net.IdentMatiere, RegleTolerante, erreurs);
  const TRegleReference ponderation = RegleLigneParDefaut(PonderationParDefaut(base), true);
  a.NumeroPonderation = this->Lire(base->XiPonderation, net.IdentPonderation, ponderation, erreurs);
  a.NumeroPonderationT2 = this->Lire(base->XiPonderation, net.IdentPonderationT2, ponderation, erreurs);
  a.NumeroTypologie = this->Lire(base->XiTypologieCours, net.IdentTypologie,
                                 RegleLigneParDefaut(base->XiTypologieCours->NumeroTypologieParDefaut, false), erreurs);
  a.NumeroRegroupement = this->Lire(base->XiRegroupementCours, net.IdentRegroupement, RegleTolerante, erreurs);
  a.Proprietaire = this->Lire(base->XiCopieUtilisateur, net.IdentProprietaire, RegleTolerante, erreurs);
  a.NumeroMemo = this->Lire(base->XiMemoCours, net.IdentMemo, RegleOptionnelle, erreurs);
  a.NumeroSite = this->Lire(base->XiSite, net.IdentSite, RegleOptionnelle, erreurs);
  a.Persistance = epBase;
  a.NumeroCoursCopie = 0;
  a.AnciennePlace = 0;
  a.NumeroRessourceEchec = 0;
  a.CouleurRegroupement = 0;
  a.RaisonEchec = Indetermine;
  a.Familles = 0;
  a.CauseReparation = 0;
}

template <class N, template <class, class> class Base>
void TNetCours_Base<N, Base>::ConvertirPlace(TypeCours& a) {
  if (TGestionConversionGrilleHoraire* conversion = TGestionConversionGrilleHoraire::DeLaBase(this->BaseXiZK()))
    conversion->ConvertirPlaceCours(a);
}

template <class N, template <class, class> class Base>
uint32_t TNetCours_Base<N, Base>::LireModifiant(TypeGenreModifiant genre, uint32_t ident, TRef<IResultat>& erreurs) {
  TBaseXiZK* base = this->BaseXiZK();
  if (genre == dmUtilisateur) return this->Lire(base->XiCopieUtilisateur, ident, RegleTolerante, erreurs);
  if (genre == dmRessource) return this->Lire(base->XiRessource, ident, RegleTolerante, erreurs);
  return 0;
}

template class TNetCours_Base<TypeNetCours, TNetXiZKType>;
template class TNetCours_Base<TypeNetCours, TNetXiZKTypeAncien>;
template class TNetCours_Base<TypeNetCoursAvant9_0_0, TNetXiZKTypeAncien>;

void TNetCours::NetVersArticle(const TypeNetCours& net, TypeCours& a, TRef<IResultat>& erreurs) {
  LireCommun(net, a, erreurs);
  a.Etat = static_cast<TypeEtatCours>(net.Etat);
  a.GenreCreateur = static_cast<TypeGenreModifiant>(net.GenreCreateur);
  a.Createur = LireModifiant(a.GenreCreateur, net.IdentCreateur, erreurs);
  a.GenreDernierModifiant = static_cast<TypeGenreModifiant>(net.GenreDernierModifiant);
  a.DernierModifiant = LireModifiant(a.GenreDernierModifiant, net.IdentDernierModifiant, erreurs);
  ConvertirPlace(a);
}

void TNetCours::ArticleVersNet(const TypeCours& a, TypeNetCours& net, TRef<IResultat>& erreurs) {
  if (a.Persistance == epLocale)
    LeverErreurNet<EExceptionSerialisationArticle>(LireChaine(NetTableZK_Cours_RS_CoursLocal));
  TBaseXiZK* base = BaseXiZK();
  CopierChampsCommuns(a, net);
  net.ParenteCours = a.ParenteCours;
  net.Etat = a.Etat;
  net.Fractionnement = a.Fractionnement;
  net.Protection = a.Protection;
  net.StatusExportationTaviron = a.StatusExportationTaviron;
  net.RaisonEchec = 0;
  net.IdentMatiere = Ecrire(base->XiMatiere, a.NumeroMatiere, RegleObligatoire, erreurs);
  net.IdentPonderation = Ecrire(base->XiPonderation, a.NumeroPonderation, RegleObligatoire, erreurs);
  net.IdentPonderationT2 = Ecrire(base->XiPonderation, a.NumeroPonderationT2, RegleObligatoire, erreurs);
  net.IdentTypologie = Ecrire(base->XiTypologieCours, a.NumeroTypologie, RegleOptionnelle, erreurs);
  net.IdentRegroupement = Ecrire(base->XiRegroupementCours, a.NumeroRegroupement, RegleOptionnelle, erreurs);
  net.IdentProprietaire = Ecrire(base->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
  net.IdentSite = Ecrire(base->XiSite, a.NumeroSite, RegleOptionnelle, erreurs);
  net.IdentMemo = Ecrire(base->XiMemoCours, a.NumeroMemo, RegleOptionnelle, erreurs);
  // 0: nobody named (a change made by a user who has no copy in the base); a named modifier must exist.
  const auto modifiant = [&](TypeGenreModifiant genre, uint32_t numero) -> uint32_t {
    if (numero == 0) return 0;
    if (genre == dmUtilisateur) return Ecrire(base->XiCopieUtilisateur, numero, RegleObligatoire, erreurs);
    if (genre == dmRessource) return Ecrire(base->XiRessource, numero, RegleObligatoire, erreurs);
    return 0;
  };
  net.GenreCreateur = a.GenreCreateur;
  net.IdentCreateur = modifiant(a.GenreCreateur, a.Createur);
  net.GenreDernierModifiant = a.GenreDernierModifiant;
  net.IdentDernierModifiant = modifiant(a.GenreDernierModifiant, a.DernierModifiant);
}

bool TNetCours::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_COURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "PARENTECOURS", 50);
  Colonne<TStructureChampChaine>(t, "ETAT", 50);
  Colonne<TStructureChampDomaine>(t, "DOMAINECOURS", false);
  Colonne<TStructureChampDomaine>(t, "DOMAINEPOTENTIEL", false);
  Colonne<TStructureChampBoolean>(t, "COURSMOBILE");
  Colonne<TStructureChampChaine>(t, "COMPACTABILITE", 255);
  Colonne<TStructureChampChaine>(t, "FRACTIONNEMENT", 50);
  for (const char* nom : {"PLACE", "DUREE", "NOMBRESEMAINES"}) Colonne<TStructureChampInteger>(t, nom, false);
  for (const char* nom : {"IDENTMATIERE", "IDENTPONDERATION", "IDENTPONDERATIONT2", "IDENTTYPOLOGIE"})
    Colonne<TStructureChampReference>(t, nom, true);
  Colonne<TStructureChampReference>(t, "IDENTREGROUPEMENT", false);
  Colonne<TStructureChampChaine>(t, "RAISONECHEC", 50);
  Colonne<TStructureChampCouleur>(t, "COULEUR", false);
  Colonne<TStructureChampChaine>(t, "PROTECTION", 50);
  Colonne<TStructureChampReference>(t, "IDENTPROPRIETAIRE", false);
  Colonne<TStructureChampReference>(t, "IDENTMEMO", false);
  Colonne<TStructureChampCardinal>(t, "EFFECTIFCOURS", false);
  Colonne<TStructureChampChaine>(t, "GENRECREATEUR", 50);
  Colonne<TStructureChampReference>(t, "IDENTDERNIERMODIFIANT", false);
  Colonne<TStructureChampChaine>(t, "GENREDERNIERMODIFIANT", 50);
  Colonne<TStructureChampReference>(t, "IDENTCREATEUR", false);
  Colonne<TStructureChampDate>(t, "DATEMODIF", false);
  Colonne<TStructureChampCardinal>(t, "DERNIEREMODIF", false);
  Colonne<TStructureChampReference>(t, "IDENTSITE", false);
  Colonne<TStructureChampChaine>(t, "STATUSEXPORTATIONTAVIRON", 50);
  Colonne<TStructureChampBoolean>(t, "RESPECTERPAUSES");
  Colonne<TStructureChampBoolean>(t, "APPELOBLIG");
  t.SetContraintePK("PK_ZEK_COURS", {"IDENT"});
  t.AjouterContrainteFK("FK_COURSMATIERE", "IDENTMATIERE", DescriptionTable(tables, "TXiMatiere"));
  const TStructureTable* ponderations = DescriptionTable(tables, "TXiPonderation");
  t.AjouterContrainteFK("FK_COURSPONDERATION", "IDENTPONDERATION", ponderations);
  t.AjouterContrainteFK("FK_COURSPONDERATIONT2", "IDENTPONDERATIONT2", ponderations);
  t.AjouterContrainteFK("FK_COURSTYPOLOGIE", "IDENTTYPOLOGIE", DescriptionTable(tables, "TXiTypologieCours"));
  t.AjouterContrainteFK("FK_COURSREGROUPEMENT", "IDENTREGROUPEMENT", DescriptionTable(tables, "TXiRegroupementCours"));
  t.AjouterContrainteFK("FK_COURSMEMO", "IDENTMEMO", DescriptionTable(tables, "TXiMemoCours"));
  t.AjouterContrainteFK("FK_COURSSITE", "IDENTSITE", DescriptionTable(tables, "TXiSite"));
  t.AjouterContrainteFK("FK_COURSPROPRIETAIRE", "IDENTPROPRIETAIRE", DescriptionTable(tables, "TXiCopieUtilisateur"));
  return true;
}

void TNetCours::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetCours& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "PARENTECOURS", TexteEnumeration(kTextesParenteCours, net.ParenteCours));
  ValeurColonne(c, "ETAT", TexteEnumeration(kTextesEtatCours, net.Etat));
  ValeurColonne(c, "COMPACTABILITE", TexteCompactabilite(net.Compactabilite));
  ValeurColonne(c, "FRACTIONNEMENT", TexteEnumeration(kTextesFractionnement, net.Fractionnement));
  ValeurColonne(c, "RAISONECHEC", TexteEnumeration(kTextesRaisonEchec, net.RaisonEchec));
  ValeurColonne(c, "PROTECTION", TexteEnumeration(kTextesProtectionAcces, net.Protection));
  ValeurColonne(c, "GENRECREATEUR", TexteEnumeration(kTextesGenreModifiant, net.GenreCreateur));
  ValeurColonne(c, "GENREDERNIERMODIFIANT", TexteEnumeration(kTextesGenreModifiant, net.GenreDernierModifiant));
  ValeurColonne(c, "STATUSEXPORTATIONTAVIRON",
                TexteEnumeration(kTextesStatusExportationTaviron, net.StatusExportationTaviron));
}

void TNetCoursAvant10_0_0::NetVersArticle(const TypeNetCoursAvant10_0_0& net, TypeCours& a, TRef<IResultat>& erreurs) {
  LireCommun(net, a, erreurs);
  a.Etat = EtatCoursAvant10_0_0(net.Etat);
  a.GenreCreateur = static_cast<TypeGenreModifiant>(net.GenreCreateur);
  a.Createur = LireModifiant(a.GenreCreateur, net.IdentCreateur, erreurs);
  a.GenreDernierModifiant = static_cast<TypeGenreModifiant>(net.GenreDernierModifiant);
  a.DernierModifiant = LireModifiant(a.GenreDernierModifiant, net.IdentDernierModifiant, erreurs);
  ConvertirPlace(a);
}

void TNetCoursAvant9_0_0::NetVersArticle(const TypeNetCoursAvant9_0_0& net, TypeCours& a, TRef<IResultat>& erreurs) {
  LireCommun(net, a, erreurs);
  a.Etat = EtatCoursAvant10_0_0(net.Etat);
  a.GenreCreateur = dmUtilisateur;
  a.Createur = a.Proprietaire;
  a.GenreDernierModifiant = dmUtilisateur;
  a.DernierModifiant = LireModifiant(dmUtilisateur, net.IdentDernierModifiant, erreurs);
  ConvertirPlace(a);
}

// ---- Course resources ----

void TNetRelationCours::NetVersArticle(const TypeNetRelationCours& net, TypeRelationCours& a,
                                       TRef<IResultat>& erreurs) {
  TBaseXiZK* base = BaseXiZK();
  a.Ident = net.Ident;
  a.NumeroRessource = Lire(base->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
  a.NumeroCours = Lire(base->XiCours, net.IdentCours, RegleObligatoire, erreurs);
  const TypeRessource* ressource = a.NumeroRessource ? base->XiRessource->Contenu(a.NumeroRessource) : nullptr;
  a.Genre = ressource ? ressource->Genre : static_cast<TypeGenreRessource>(0);
  a.DomaineRelation = net.DomaineRelation;
  a.Persistance = epBase;
}

void TNetRelationCours::ArticleVersNet(const TypeRelationCours& a, TypeNetRelationCours& net,
                                       TRef<IResultat>& erreurs) {
  if (a.Persistance == epLocale)
    LeverErreurNet<EExceptionSerialisationArticle>(LireChaine(NetTableZK_Cours_RS_RelationCoursLocale));
  net.Ident = a.Ident;
  net.IdentRessource = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource, RegleObligatoire, erreurs);
  net.IdentCours = Ecrire(BaseXiZK()->XiCours, a.NumeroCours, RegleObligatoire, erreurs);
  net.DomaineRelation = a.DomaineRelation;
}

bool TNetRelationCours::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_REL_COURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE", true);
  Colonne<TStructureChampReference>(t, "IDENTCOURS", true);
  Colonne<TStructureChampDomaine>(t, "DOMAINERELATION", false);
  t.SetContraintePK("PK_ZEK_REL_COURS", {"IDENT"});
  t.AjouterContrainteFK("FK_REL_COURSRESSOURCE", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterContrainteFK("FK_REL_COURSCOURS", "IDENTCOURS", DescriptionTable(tables, "TXiCours"));
  return true;
}

// ---- Course curricula ----

void TNetRelationCoursCursus::NetVersArticle(const TypeNetRelationCoursCursus& net, TypeRelationCoursCursus& a,
                                             TRef<IResultat>& erreurs) {
  TBaseXiZK* base = BaseXiZK();
  a.Ident = net.Ident;
  a.NumeroCours = Lire(base->XiCours, net.IdentCours, RegleObligatoire, erreurs);
  a.NumeroCursus = Lire(base->XiCursus, net.IdentCursus, RegleObligatoire, erreurs);
  a.NumeroModule = Lire(base->XiModule, net.IdentModule, RegleOptionnelle, erreurs);
}

void TNetRelationCoursCursus::ArticleVersNet(const TypeRelationCoursCursus& a, TypeNetRelationCoursCursus& net,
                                             TRef<IResultat>& erreurs) {
  TBaseXiZK* base = BaseXiZK();
  net.Ident = a.Ident;
  net.IdentCours = Ecrire(base->XiCours, a.NumeroCours, RegleObligatoire, erreurs);
  net.IdentCursus = Ecrire(base->XiCursus, a.NumeroCursus, RegleObligatoire, erreurs);
  net.IdentModule = Ecrire(base->XiModule, a.NumeroModule, RegleOptionnelle, erreurs);
}

bool TNetRelationCoursCursus::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_REL_COURSCURSUS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTCOURS", true);
  Colonne<TStructureChampReference>(t, "IDENTCURSUS", true);
  Colonne<TStructureChampReference>(t, "IDENTMODULE", false);
  t.SetContraintePK("PK_ZEK_REL_COURSCURSUS", {"IDENT"});
  t.AjouterContrainteFK("FK_REL_COURSCURSUSCOURS", "IDENTCOURS", DescriptionTable(tables, "TXiCours"));
  t.AjouterContrainteFK("FK_REL_COURSCURSUSCURSUS", "IDENTCURSUS", DescriptionTable(tables, "TXiCursus"));
  t.AjouterIndex("IX_ZEK_REL_COURSCURSUS", true, {"IDENTCOURS", "IDENTCURSUS"});
  return true;
}

void TNetRelationCoursCursusAvant11_0_0::NetVersArticle(const TypeNetRelationCoursCursusAvant11_0_0& net,
                                                        TypeRelationCoursCursus& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* base = BaseXiZK();
  a.Ident = net.Ident;
  a.NumeroCours = Lire(base->XiCours, net.IdentCours, RegleObligatoire, erreurs);
  a.NumeroCursus = Lire(base->XiCursus, net.IdentCursus, RegleObligatoire, erreurs);
  a.NumeroModule = 0;
  const TypeCours* cours = a.NumeroCours ? base->XiCours->Contenu(a.NumeroCours) : nullptr;
  if (!cours || a.NumeroCursus == 0) return;
  for (uint32_t module : base->XiRelationCursusModule->ListeModulesDeCursus(a.NumeroCursus)) {
    if (module <= a.NumeroModule) continue;
    for (uint32_t apport : base->XiMatiereCursus->ChercherParGenreApportEtNumeroElement(ApportModule, module))
      if (base->XiMatiereCursus->Contenu(apport)->NumeroMatiere == cours->NumeroMatiere) {
        a.NumeroModule = module;
        break;
      }
  }
}

// ---- Course groupings ----

void TNetRegroupementCours::NetVersArticle(const TypeNetRegroupementCours& net, TypeRegroupementCours& a,
                                           TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

void TNetRegroupementCours::ArticleVersNet(const TypeRegroupementCours& a, TypeNetRegroupementCours& net,
                                           TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetRegroupementCours::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_REGROUPEMENTCOURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 8, true);
  t.SetContraintePK("PK_ZEK_REGROUPEMENTCOURS", {"IDENT"});
  t.AjouterIndex("IX_ZEK_REGROUPEMENTCOURS", true, {"NOM"});
  return true;
}

void TNetRegroupementCoursAvant11_0_0::NetVersArticle(const TypeNetRegroupementCoursAvant11_0_0& net,
                                                      TypeRegroupementCours& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.Nom = TexteChaineCourte(net.Nom, erreurs, GetNom());
}

// ---- Course memos ----

bool TNetMemoCours::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_MEMOCOURS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "TEXTE", 255, true);
  t.SetContraintePK("PK_ZEK_MEMOCOURS", {"IDENT"});
  return true;
}

// ---- Links of class parts ----

void TNetLiensPartie::NetVersArticle(const TypeNetLiensPartie& net, TypeLiensPartie& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroRessource1 = Lire(BaseXiZK()->XiRessource, net.IdentRessource1, RegleObligatoire, erreurs);
  a.NumeroRessource2 = Lire(BaseXiZK()->XiRessource, net.IdentRessource2, RegleObligatoire, erreurs);
}

void TNetLiensPartie::ArticleVersNet(const TypeLiensPartie& a, TypeNetLiensPartie& net, TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentRessource1 = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource1, RegleObligatoire, erreurs);
  net.IdentRessource2 = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource2, RegleObligatoire, erreurs);
}

bool TNetLiensPartie::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_LIENSPARTIE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE1", true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE2", true);
  t.SetContraintePK("PK_ZEK_LIENSPARTIE", {"IDENT"});
  const TStructureTable* ressources = DescriptionTable(tables, "TXiRessource");
  t.AjouterContrainteFK("FK_LIENSPARTIERESSOURCE1", "IDENTRESSOURCE1", ressources);
  t.AjouterContrainteFK("FK_LIENSPARTIERESSOURCE2", "IDENTRESSOURCE2", ressources);
  t.AjouterIndex("IX_ZEK_LIENSPARTIE", true, {"IDENTRESSOURCE1", "IDENTRESSOURCE2"});
  return true;
}

void TNetLiensPartieAvant10_0_0::NetVersArticle(const TypeNetLiensPartieAvant10_0_0& net, TypeLiensPartie& a,
                                                TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroRessource1 = Lire(BaseXiZK()->XiRessource, net.IdentRessource1, RegleObligatoire, erreurs);
  a.NumeroRessource2 = Lire(BaseXiZK()->XiRessource, net.IdentRessource2, RegleObligatoire, erreurs);
}

// ---- Instanciators ----

TNetXi* TInstanciateurCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetCours, TAncienneStructure<TNetCoursAvant9_0_0, 9, 0, 0>,
                              TAncienneStructure<TNetCoursAvant10_0_0, 10, 0, 0>>(netBase, base->XiCours, {}, "COURS");
}

TNetXi* TInstanciateurRelationCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationCours>(base->XiRelationCours, {}, "RELATIONCOURS") : nullptr;
}

TNetXi* TInstanciateurRelationCoursCursus::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetRelationCoursCursus,
                              TAncienneStructure<TNetRelationCoursCursusAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiRelationCoursCursus, {8, 0, 4, 0}, "RELATIONCOURSCURSUS");
}

TNetXi* TInstanciateurRegroupementCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetRegroupementCours, TAncienneStructure<TNetRegroupementCoursAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiRegroupementCours, {}, "REGROUPEMENTCOURS");
}

TNetXi* TInstanciateurLiensPartie::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetLiensPartie, TAncienneStructure<TNetLiensPartieAvant10_0_0, 10, 0, 0>>(
      netBase, base->XiLiensPartie, {5, 0, 0, 0}, "LIENSPARTIE");
}

}  // namespace korvo
