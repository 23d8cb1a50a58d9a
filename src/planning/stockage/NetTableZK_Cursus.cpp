#include "planning/stockage/NetTableZK_Cursus.h"

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "bases/ConvertisseursNet.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {

// ---- Contributions ----

template <bool Avant11>
void TNetApportCursusSelon<Avant11>::NetVersArticle(const TypeNetApportCursus& net, TypeApportCursus& a,
                                                    TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroMatiereCursus = Lire(BaseXiZK()->XiMatiereCursus, net.IdentMatiereCursus, RegleObligatoire, erreurs);
  a.NumeroType = Lire(BaseXiZK()->XiTypologieCours, net.IdentType, RegleTolerante, erreurs);
  a.QuotiteMatiere = Avant11 ? TCustomTime::CentihourToMinute(net.QuotiteMatiere) : net.QuotiteMatiere;
}

template <bool Avant11>
void TNetApportCursusSelon<Avant11>::ArticleVersNet(const TypeApportCursus& a, TypeNetApportCursus& net,
                                                    TRef<IResultat>& erreurs) {
  if constexpr (Avant11) {
    LeverErreurNet<EExceptionSerialisationArticle>(Format(NetXiZK_RS_StructureAncienne, {GetNom()}));
  } else {
    net.Ident = a.Ident;
    net.IdentMatiereCursus = Ecrire(BaseXiZK()->XiMatiereCursus, a.NumeroMatiereCursus, RegleObligatoire, erreurs);
    net.IdentType = Ecrire(BaseXiZK()->XiTypologieCours, a.NumeroType, RegleTolerante, erreurs);
    net.QuotiteMatiere = a.QuotiteMatiere;
  }
}

template <bool Avant11>
bool TNetApportCursusSelon<Avant11>::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_APPORTCURSUS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampInteger>(t, "APPORT", false);
  Colonne<TStructureChampReference>(t, "IDENTMATIERECURSUS", true);
  Colonne<TStructureChampReference>(t, "IDENTTYPE", true);
  t.SetContraintePK("PK_ZEK_APPORTCURSUS", {"IDENT"});
  t.AjouterContrainteFK("FK_APPORTCURSUSMATIERECURSUS", "IDENTMATIERECURSUS",
                        DescriptionTable(tables, "TXiMatiereCursus"));
  t.AjouterContrainteFK("FK_APPORTCURSUSTYPE", "IDENTTYPE", DescriptionTable(tables, "TXiTypologieCours"));
  t.AjouterIndex("IX_ZEK_APPORTCURSUS", true, {"IDENTMATIERECURSUS", "IDENTTYPE"});
  return true;
}

template <bool Avant11>
void TNetApportCursusSelon<Avant11>::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                         const TypeNetApportCursus& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "APPORT", int64_t{net.QuotiteMatiere});
}

template class TNetApportCursusSelon<false>;
template class TNetApportCursusSelon<true>;

// ---- Curricula and modules ----

namespace {
template <class T>
TXiClientServeur_* TableDe(TBaseXiZK* base) {
  if constexpr (std::is_same_v<T, TypeCursus>)
    return base->XiCursus;
  else
    return base->XiModule;
}
}  // namespace

template <class T>
void TNetCursusOuModule<T>::NetVersArticle(const TypeNetCursus& net, T& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.Proprietaire = this->Lire(this->BaseXiZK()->XiCopieUtilisateur, net.IdentProprietaire, RegleTolerante, erreurs);
}

template <class T>
void TNetCursusOuModule<T>::ArticleVersNet(const T& a, TypeNetCursus& net, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentProprietaire = this->Ecrire(this->BaseXiZK()->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
}

template <class T>
bool TNetCursusOuModule<T>::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  const bool cursus = std::is_same_v<T, TypeCursus>;
  const std::string nom = cursus ? "CURSUS" : "MODULE";
  t.SetNomTable("ZEK_" + nom);
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", cursus ? 50 : 255, true);
  Colonne<TStructureChampChaine>(t, "CODE", 20);
  Colonne<TStructureChampReference>(t, "IDENTPROPRIETAIRE", false);
  t.SetContraintePK("PK_ZEK_" + nom, {"IDENT"});
  t.AjouterContrainteFK("FK_" + nom + "PROPRIO", "IDENTPROPRIETAIRE", DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterIndex("IX_ZEK_" + nom, true, {"LIBELLE", "CODE"});
  return true;
}

template <class T>
void TNetCursusOuModuleAvant8_0_4<T>::NetVersArticle(const TypeNetCursusAvant8_0_4& net, T& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  a.Proprietaire = 0;
}

template class TNetCursusOuModule<TypeCursus>;
template class TNetCursusOuModule<TypeModule>;
template class TNetCursusOuModuleAvant8_0_4<TypeCursus>;
template class TNetCursusOuModuleAvant8_0_4<TypeModule>;

// ---- Subject labels ----

void TNetLibelleMatiereCursus::NetVersArticle(const TypeNetLibelleMatiereCursus& net, TypeLibelleMatiereCursus& a,
                                              TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

void TNetLibelleMatiereCursus::ArticleVersNet(const TypeLibelleMatiereCursus& a, TypeNetLibelleMatiereCursus& net,
                                              TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetLibelleMatiereCursus::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_LIBELLEMATIERECURSUS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 50);
  Colonne<TStructureChampDouble>(t, "ECTS", false);
  t.SetContraintePK("PK_ZEK_LIBELLEMATIERECURSUS", {"IDENT"});
  return true;
}

void TNetLibelleMatiereCursusAvant8_0_5::NetVersArticle(const TypeNetLibelleMatiereCursusAvant8_0_5& net,
                                                        TypeLibelleMatiereCursus& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

// ---- Curriculum subjects ----

namespace {
template <class N>
void LireMatiereCursus(const N& net, TypeMatiereCursus& a, TBaseXiZK* base, TRef<IResultat>& erreurs,
                       TXiClientServeur_* source) {
  CopierChampsCommuns(net, a);
  a.NumeroMatiere = IdentVersNumero(base->XiMatiere, net.IdentMatiere, RegleObligatoire, erreurs, source);
  a.GenreApport = static_cast<TypeGenreApport>(net.GenreApport);
  a.Nature = static_cast<TypeNatureApport>(net.Nature);
  TXiClientServeur_* elements = net.GenreApport == ApportCursus   ? static_cast<TXiClientServeur_*>(base->XiCursus)
                                : net.GenreApport == ApportModule ? static_cast<TXiClientServeur_*>(base->XiModule)
                                                                  : nullptr;
  a.NumeroElement = IdentVersNumero(elements, net.IdentElement, RegleObligatoire, erreurs, source);
  a.NumeroLibelle =
      IdentVersNumero(base->XiLibelleMatiereCursus, net.IdentLibelleMatiereCursus, RegleOptionnelle, erreurs, source);
}
}  // namespace

void TNetMatiereCursus::NetVersArticle(const TypeNetMatiereCursus& net, TypeMatiereCursus& a,
                                       TRef<IResultat>& erreurs) {
  LireMatiereCursus(net, a, BaseXiZK(), erreurs, Table());
}

void TNetMatiereCursus::ArticleVersNet(const TypeMatiereCursus& a, TypeNetMatiereCursus& net,
                                       TRef<IResultat>& erreurs) {
  TBaseXiZK* base = BaseXiZK();
  CopierChampsCommuns(a, net);
  net.GenreApport = a.GenreApport;
  net.Nature = a.Nature;
  net.IdentMatiere = Ecrire(base->XiMatiere, a.NumeroMatiere, RegleObligatoire, erreurs);
  TXiClientServeur_* elements = a.GenreApport == ApportCursus ? static_cast<TXiClientServeur_*>(base->XiCursus)
                                                              : static_cast<TXiClientServeur_*>(base->XiModule);
  net.IdentElement = Ecrire(elements, a.NumeroElement, RegleObligatoire, erreurs);
  net.IdentLibelleMatiereCursus = Ecrire(base->XiLibelleMatiereCursus, a.NumeroLibelle, RegleOptionnelle, erreurs);
}

bool TNetMatiereCursus::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_MatiereCursus");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTMATIERE", true);
  Colonne<TStructureChampChaine>(t, "GENREAPPORT", 50);
  Colonne<TStructureChampReference>(t, "IDENTELEMENT", true);
  Colonne<TStructureChampReference>(t, "IDENTLIBELLEMATIERECURSUS", false);
  Colonne<TStructureChampChaine>(t, "NATUREAPPORT", 50);
  Colonne<TStructureChampDouble>(t, "ECTS", false);
  t.SetContraintePK("PK_ZEK_MatiereCursus", {"IDENT"});
  t.AjouterContrainteFK("FK_MatiereCursusMATIERE", "IDENTMATIERE", DescriptionTable(tables, "TXiMatiere"));
  t.AjouterContrainteFK("FK_MatiereCursusLIBELLE", "IDENTLIBELLEMATIERECURSUS",
                        DescriptionTable(tables, "TXiLibelleMatiereCursus"));
  t.AjouterIndex("IX_ZEK_MatiereCursus", true, {"GENREAPPORT", "IDENTELEMENT", "IDENTMATIERE"});
  return true;
}

void TNetMatiereCursus::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetMatiereCursus& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "GENREAPPORT", std::string(net.GenreApport == ApportCursus ? "ApportCursus" : "ApportModule"));
  ValeurColonne(c, "NATUREAPPORT", std::string(net.Nature == NA_Obligatoire ? "Obligatoire" : "AuChoix"));
}

void TNetMatiereCursusAvant8_0_5::NetVersArticle(const TypeNetMatiereCursusAvant8_0_5& net, TypeMatiereCursus& a,
                                                 TRef<IResultat>& erreurs) {
  LireMatiereCursus(net, a, BaseXiZK(), erreurs, Table());
}

// ---- Personalisations, curriculum-module links ----

void TNetPersonnalisationCursus::NetVersArticle(const TypeNetPersonnalisationCursus& net, TypePersonnalisationCursus& a,
                                                TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NoRessourceCursus = Lire(BaseXiZK()->XiRessourceCursus, net.IdentRessourceCursus, RegleObligatoire, erreurs);
  a.NoApportCursus = Lire(BaseXiZK()->XiApportCursus, net.IdentApportCursus, RegleObligatoire, erreurs);
}

void TNetPersonnalisationCursus::ArticleVersNet(const TypePersonnalisationCursus& a, TypeNetPersonnalisationCursus& net,
                                                TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentRessourceCursus = Ecrire(BaseXiZK()->XiRessourceCursus, a.NoRessourceCursus, RegleObligatoire, erreurs);
  net.IdentApportCursus = Ecrire(BaseXiZK()->XiApportCursus, a.NoApportCursus, RegleObligatoire, erreurs);
}

bool TNetPersonnalisationCursus::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PersonnalisationCursus");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCECURSUS", true);
  Colonne<TStructureChampReference>(t, "IDENTAPPORTCURSUS", true);
  t.SetContraintePK("PK_ZEK_PERSONNALISATIONCURSUS", {"IDENT"});
  t.AjouterContrainteFK("FK_PERSONNALISATIONCURSUSRESS", "IDENTRESSOURCECURSUS",
                        DescriptionTable(tables, "TXiRessourceCursus"));
  t.AjouterContrainteFK("FK_PERSONNALISATIONCURSUSAPP", "IDENTAPPORTCURSUS",
                        DescriptionTable(tables, "TXiApportCursus"));
  t.AjouterIndex("IX_ZEK_PERSONNALISATIONCURSUS", true, {"IDENTRESSOURCECURSUS", "IDENTAPPORTCURSUS"});
  return true;
}

void TNetRelationCursusModule::NetVersArticle(const TypeNetRelationCursusModule& net, TypeRelationCursusModule& a,
                                              TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroCursus = Lire(BaseXiZK()->XiCursus, net.IdentCursus, RegleObligatoire, erreurs);
  a.NumeroModule = Lire(BaseXiZK()->XiModule, net.IdentModule, RegleObligatoire, erreurs);
}

void TNetRelationCursusModule::ArticleVersNet(const TypeRelationCursusModule& a, TypeNetRelationCursusModule& net,
                                              TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentCursus = Ecrire(BaseXiZK()->XiCursus, a.NumeroCursus, RegleObligatoire, erreurs);
  net.IdentModule = Ecrire(BaseXiZK()->XiModule, a.NumeroModule, RegleObligatoire, erreurs);
}

bool TNetRelationCursusModule::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_REL_CURSUSMODULE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTCURSUS", true);
  Colonne<TStructureChampReference>(t, "IDENTMODULE", true);
  t.SetContraintePK("PK_ZEK_REL_CURSUSMODULE", {"IDENT"});
  t.AjouterContrainteFK("FK_REL_CURSUSMODULECURSUS", "IDENTCURSUS", DescriptionTable(tables, "TXiCursus"));
  t.AjouterContrainteFK("FK_REL_CURSUSMODULEMODULE", "IDENTMODULE", DescriptionTable(tables, "TXiModule"));
  t.AjouterIndex("IX_ZEK_REL_CURSUSMODULE", true, {"IDENTCURSUS", "IDENTMODULE"});
  return true;
}

// ---- Programmes ----

void TNetProgramme::NetVersArticle(const TypeNetProgramme& net, TypeProgramme& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.Nom = net.Nom;
  a.NoRessource = Lire(BaseXiZK()->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
}

void TNetProgramme::ArticleVersNet(const TypeProgramme& a, TypeNetProgramme& net, TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.Nom = a.Nom;
  net.IdentRessource = Ecrire(BaseXiZK()->XiRessource, a.NoRessource, RegleObligatoire, erreurs);
  net.EstDeploye = false;
}

bool TNetProgramme::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PROGRAMME");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 40, true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE", true);
  Colonne<TStructureChampBoolean>(t, "ESTDEPLOYE");
  t.SetContraintePK("PK_ZEK_PROGRAMME", {"IDENT"});
  t.AjouterContrainteFK("FK_PROGRAMMERESSOURCE", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterIndex("IX_ZEK_PROGRAMME", true, {"NOM", "IDENTRESSOURCE"});
  return true;
}

void TNetProgrammeAvant8_0_4::NetVersArticle(const TypeNetProgrammeAvant8_0_4& net, TypeProgramme& a,
                                             TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.Nom = net.Nom;
  a.NoRessource = Lire(BaseXiZK()->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
  const uint32_t matiere = Lire(BaseXiZK()->XiMatiere, net.IdentMatiere, RegleOptionnelle, erreurs);
  if (TDictionnaireConvertisseurs* dictionnaire = Dictionnaire())
    dictionnaire->AjouterTranslation(kDeplacementMatiereProgramme, net.Ident, matiere);
}

void TNetProgrammeAvant8_0_4::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  dictionnaire.AjouterTranslateurCardinal(kDeplacementMatiereProgramme);
}

bool TNetProgrammeContenu::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PROGRAMMECONTENU");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTPROGRAMME", true);
  Colonne<TStructureChampChaine>(t, "NOM", 20, true);
  Colonne<TStructureChampChaine>(t, "DESCRIPTION", 80);
  Colonne<TStructureChampInteger>(t, "NBSEANCE", false);
  Colonne<TStructureChampInteger>(t, "NOORDRE", false);
  t.SetContraintePK("PK_ZEK_PROGRAMMECONTENU", {"IDENT"});
  t.AjouterContrainteFK("FK_PROGRAMMECONTENUPROGRAMME", "IDENTPROGRAMME", DescriptionTable(tables, "TXiProgramme"));
  t.AjouterIndex("IX_ZEK_PROGRAMMECONTENU", true, {"NOM", "IDENTPROGRAMME"});
  return true;
}

// ---- Subjects ----

void TNetMatiere::NetVersArticle(const TypeNetMatiere& net, TypeMatiere& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* base = BaseXiZK();
  CopierChampsCommuns(net, a);
  a.Proprietaire = Lire(base->XiCopieUtilisateur, net.IdentProprietaire, RegleTolerante, erreurs);
  TGestionConversionGrilleHoraire* conversion = TGestionConversionGrilleHoraire::DeLaBase(base);
  if (!conversion || conversion->PlacesParHeureAConvertir() <= 0) return;
  const TParametresTemps& temps = *base->ParametresTemps;
  const int32_t ancienne = conversion->PlacesParHeureAConvertir();
  const int32_t parJour = temps.GetPlacesParJour();
  a.MaxHeuresJour = std::min(temps.PlacesParHeure() * a.MaxHeuresJour / ancienne, parJour);
  a.MaxHeuresHebdo = std::min(temps.PlacesParHeure() * a.MaxHeuresHebdo / ancienne, temps.GetPlacesParSemaine());
}

void TNetMatiere::ArticleVersNet(const TypeMatiere& a, TypeNetMatiere& net, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentProprietaire = Ecrire(BaseXiZK()->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
}

bool TNetMatiere::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_MATIERE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "CODEMATIERE", 16);
  Colonne<TStructureChampChaine>(t, "IDENTIFIANT", 80);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 255);
  Colonne<TStructureChampChaine>(t, "NOMCOMPLET", 255);
  Colonne<TStructureChampCouleur>(t, "COULEURMATIERE", false);
  Colonne<TStructureChampCardinal>(t, "COEFFCCCA", false);
  Colonne<TStructureChampInteger>(t, "MAXHEURESJOUR", false);
  Colonne<TStructureChampInteger>(t, "MAXHEURESHEBDO", false);
  Colonne<TStructureChampBoolean>(t, "ESTPUBLIE");
  Colonne<TStructureChampBoolean>(t, "NONIMPRIMABLE");
  Colonne<TStructureChampReference>(t, "IDENTPROPRIETAIRE", false);
  t.SetContraintePK("PK_ZEK_MATIERE", {"IDENT"});
  t.AjouterContrainteFK("FK_MATIEREPROPRIO", "IDENTPROPRIETAIRE", DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterIndex("IX_ZEK_MATIERE", true, {"LIBELLE", "CODEMATIERE"});
  return true;
}

// ---- Weightings ----

void TNetPonderation::NetVersArticle(const TypeNetPonderation& net, TypePonderation& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

void TNetPonderation::ArticleVersNet(const TypePonderation& a, TypeNetPonderation& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetPonderation::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_PONDERATION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampInteger>(t, "NUMERATEUR", true);
  Colonne<TStructureChampInteger>(t, "DENOMINATEUR", true);
  t.SetContraintePK("PK_ZEK_PONDERATION", {"IDENT"});
  t.AjouterIndex("IX_ZEK_PONDERATION", true, {"DENOMINATEUR", "NUMERATEUR"});
  return true;
}

void TNetPonderationAvant10_0_0::NetVersArticle(const TypeNetPonderationAvant10_0_0& net, TypePonderation& a,
                                                TRef<IResultat>&) {
  a.Ident = net.Ident;
  // A damaged value past 2^31 is kept within the integer range rather than wrapped.
  a.Numerateur = static_cast<int32_t>(std::min<uint32_t>(net.Valeur, 0x7FFFFFFF));
  a.Denominateur = 36000;
  if (a.Numerateur == 0)
    a.Denominateur = 1;
  else
    ReduireFraction(a.Numerateur, a.Denominateur);
}

uint32_t PonderationParDefaut(TBaseXiZK* base) {
  TXiPonderation* ponderations = base->XiPonderation;
  if (const uint32_t standard = ponderations->ChercherParFraction(60, 60)) return standard;
  const uint32_t defaut = ponderations->NumeroPonderationParDefaut;
  return defaut != 0 && ponderations->Contenu(defaut) ? defaut : 0;
}

uint32_t TGestionnaireArticlesInitiauxPonderation::TrouverOuCreer(int32_t numerateur, int32_t denominateur,
                                                                  bool creationInterdite) {
  TXiPonderation* ponderations = FBaseXiZK->XiPonderation;
  if (const uint32_t trouvee = ponderations->ChercherParFraction(numerateur, denominateur)) return trouvee;
  if (creationInterdite) return 0;
  try {
    TypePonderation p;
    ponderations->InitialiserArticle(p);
    p.Numerateur = numerateur;
    p.Denominateur = denominateur;
    return ponderations->CreerArticle(p);
  } catch (const std::exception&) {
    return 0;
  }
}

void TGestionnaireArticlesInitiauxPonderation::VerifierArticlesParDefaut(bool creationInterdite) {
  if (!FBaseXiZK || !FBaseXiZK->XiPonderation) return;
  FBaseXiZK->XiPonderation->NumeroPonderationParDefaut = TrouverOuCreer(60, 60, creationInterdite);
}

void TGestionnaireArticlesInitiauxPonderation::AjouterArticlesInitiaux(uint32_t nombreAvant) {
  if (!FBaseXiZK || !FBaseXiZK->XiPonderation || nombreAvant != 0) return;
  for (int32_t numerateur : {0, 15, 20, 30, 40, 45, 75, 80, 90, 100, 105, 120}) TrouverOuCreer(numerateur, 60, false);
}

// ---- Instanciators ----

TNetXi* TInstanciateurApportCursus::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetApportCursus, TAncienneStructure<TNetApportCursusAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiApportCursus, {8, 0, 0, 0}, "APPORTCURSUS");
}

TNetXi* TInstanciateurCursus::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetCursus, TAncienneStructure<TNetCursusAvant8_0_4, 8, 0, 4>>(netBase, base->XiCursus,
                                                                                             {}, "CURSUS");
}

TNetXi* TInstanciateurModule::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetModule, TAncienneStructure<TNetModuleAvant8_0_4, 8, 0, 4>>(netBase, base->XiModule,
                                                                                             {5, 0, 0, 0}, "MODULE");
}

TNetXi* TInstanciateurLibelleMatiereCursus::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetLibelleMatiereCursus,
                              TAncienneStructure<TNetLibelleMatiereCursusAvant8_0_5, 8, 0, 5>>(
      netBase, base->XiLibelleMatiereCursus, {8, 0, 0, 0}, "LIBELLEMATIERECURSUS");
}

TNetXi* TInstanciateurMatiereCursus::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetMatiereCursus, TAncienneStructure<TNetMatiereCursusAvant8_0_5, 8, 0, 5>>(
      netBase, base->XiMatiereCursus, {8, 0, 0, 0}, "MATIERECURSUS");
}

TNetXi* TInstanciateurPersonnalisationCursus::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetPersonnalisationCursus>(base->XiPersonnalisationCursus, {8, 0, 0, 0},
                                                                   "PERSONNALISATIONCURSUS")
              : nullptr;
}

TNetXi* TInstanciateurRelationCursusModule::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationCursusModule>(base->XiRelationCursusModule, {5, 0, 0, 0},
                                                                 "RELATIONCURSUSMODULE")
              : nullptr;
}

TNetXi* TInstanciateurProgramme::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetProgramme, TAncienneStructure<TNetProgrammeAvant8_0_4, 8, 0, 4>>(
      netBase, base->XiProgramme, {7, 0, 0, 0}, "PRO");
}

TNetXi* TInstanciateurMatiere::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetMatiere>(base->XiMatiere, {}, "MATIERE") : nullptr;
}

TNetXi* TInstanciateurPonderation::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetPonderation, TAncienneStructure<TNetPonderationAvant10_0_0, 10, 0, 0>>(
      netBase, base->XiPonderation, {}, "PONDERATION");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiPonderation::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxPonderation>(base)));
  return net;
}

// ---- Curricula of resources ----

void TNetRessourceCursus::NetVersArticle(const TypeNetRessourceCursus& net, TypeRessourceCursus& a,
                                         TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  a.Ident = net.Ident;
  a.NumeroRessource = Lire(b->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
  a.NumeroCursus = Lire(b->XiCursus, net.IdentCursus, RegleObligatoire, erreurs);
  a.NumeroPeriode = Lire(b->XiPeriode, net.IdentPeriodeCalendrier, RegleOptionnelle, erreurs);
}

void TNetRessourceCursus::ArticleVersNet(const TypeRessourceCursus& a, TypeNetRessourceCursus& net,
                                         TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  net.Ident = a.Ident;
  net.IdentRessource = Ecrire(b->XiRessource, a.NumeroRessource, RegleObligatoire, erreurs);
  net.IdentCursus = Ecrire(b->XiCursus, a.NumeroCursus, RegleObligatoire, erreurs);
  net.IdentPeriodeCalendrier = Ecrire(b->XiPeriode, a.NumeroPeriode, RegleOptionnelle, erreurs);
}

bool TNetRessourceCursus::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_RESSOURCECURSUS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE", true);
  Colonne<TStructureChampReference>(t, "IDENTCURSUS", true);
  Colonne<TStructureChampReference>(t, "IDENTPERIODE", false);
  t.SetContraintePK("PK_ZEK_RESSOURCECURSUS", {"IDENT"});
  t.AjouterContrainteFK("FK_RESSOURCECURSUSRESS", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterContrainteFK("FK_RESSOURCECURSUSCURS", "IDENTCURSUS", DescriptionTable(tables, "TXiCursus"));
  t.AjouterContrainteFK("FK_RESSOURCECURSUSCALEN", "IDENTPERIODE", DescriptionTable(tables, "TXiPeriode"));
  t.AjouterIndex("IX_ZEK_RESSOURCECURSUS", true, {"IDENTRESSOURCE", "IDENTCURSUS", "IDENTPERIODE"});
  return true;
}

void TNetRessourceCursus::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetRessourceCursus& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "IDENTPERIODE", int64_t{net.IdentPeriodeCalendrier});
}

void TNetRessourceCursusAvant11_0_0::NetVersArticle(const TypeNetRessourceCursusAvant11_0_0& net,
                                                    TypeRessourceCursus& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  a.Ident = net.Ident;
  a.NumeroRessource = Lire(b->XiRessource, net.IdentRessource, RegleObligatoire, erreurs);
  a.NumeroCursus = Lire(b->XiCursus, net.IdentCursus, RegleObligatoire, erreurs);
  a.NumeroPeriode = 0;
  if (net.PeriodeCalendrier == 0) return;
  const uint32_t calendrier = Lire(b->XiCalendrier, net.IdentCalendrier, RegleObligatoire, erreurs);
  a.NumeroPeriode = b->XiPeriode->ChercherParOrdre(calendrier, net.PeriodeCalendrier);
}

// ---- Grading services ----

void TNetServiceNotation::NetVersArticle(const TypeNetServiceNotation& net, TypeServiceNotation& a,
                                         TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.GenreService = static_cast<TypeGenreService>(net.GenreService);
  a.NumeroMatiere = Lire(BaseXiZK()->XiMatiere, net.IdentMatiere, RegleObligatoire, erreurs);
}

void TNetServiceNotation::ArticleVersNet(const TypeServiceNotation& a, TypeNetServiceNotation& net,
                                         TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.GenreService = a.GenreService;
  net.IdentMatiere = Ecrire(BaseXiZK()->XiMatiere, a.NumeroMatiere, RegleObligatoire, erreurs);
}

namespace {
// The report-card options and their columns, in order.
constexpr std::pair<bool TypeOptionsAffichageServicesPourBulletin::*, const char*> kOptionsBulletin[] = {
    {&TypeOptionsAffichageServicesPourBulletin::AfficherSousServices, "OPT_SOUSSERVICE"},
    {&TypeOptionsAffichageServicesPourBulletin::AfficherMoyennesSousServices, "OPT_MOYENNESSOUSSERV"},
    {&TypeOptionsAffichageServicesPourBulletin::AfficherMoyenneMatiere, "OPT_MOYENNEMATIERE"},
    {&TypeOptionsAffichageServicesPourBulletin::AppreciationParSousService, "OPT_APPRECIATIONSOUSSERV"},
    {&TypeOptionsAffichageServicesPourBulletin::AfficherProfService, "OPT_PROFSERV"},
    {&TypeOptionsAffichageServicesPourBulletin::AfficherProfsSousServices, "OPT_PROFSOUSSERV"},
    {&TypeOptionsAffichageServicesPourBulletin::AfficherMatieresSousServices, "OPT_MATIERESOUSSERV"}};
}  // namespace

bool TNetServiceNotation::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_SERVICENOTATION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTMATIERE", true);
  Colonne<TStructureChampChaine>(t, "GENRESERVICE", 15);
  Colonne<TStructureChampBoolean>(t, "FACULTATIF");
  Colonne<TStructureChampReference>(t, "IDENTPERE", false);
  for (const auto& [option, colonne] : kOptionsBulletin) Colonne<TStructureChampBoolean>(t, colonne);
  t.SetContraintePK("PK_ZEK_SERVICENOTATION", {"IDENT"});
  t.AjouterContrainteFK("FK_SERVICENOTATIONMATIERE", "IDENTMATIERE", DescriptionTable(tables, "TXiMatiere"));
  return true;
}

// "IDENTPERE" is declared and never set; the eliminating average has no column.
void TNetServiceNotation::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetServiceNotation& net) {
  ValeurColonne(c, "IDENT", int64_t{net.Ident});
  ValeurColonne(c, "IDENTMATIERE", int64_t{net.IdentMatiere});
  ValeurColonne(c, "GENRESERVICE", LibelleGenreService(net.GenreService));
  ValeurColonne(c, "FACULTATIF", net.Facultatif);
  for (const auto& [option, colonne] : kOptionsBulletin) ValeurColonne(c, colonne, net.OptionsBulletin.*option);
}

TNetXi* TInstanciateurRessourceCursus::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetRessourceCursus, TAncienneStructure<TNetRessourceCursusAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiRessourceCursus, {8, 0, 0, 0}, "RESSOURCECURSUS");
}

TNetXi* TInstanciateurServiceNotation::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetServiceNotation>(base->XiServiceNotation, {11, 0, 0, 0}, "SERVICENOTATION")
              : nullptr;
}

}  // namespace korvo
