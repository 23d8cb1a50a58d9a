// The tables built by the planning base against a fixture of their schema: each record's fields in order, the
// indexes (fields, "!" for descending, unique), the references (field, target table, 0 allowed, by identifier) and
// the defaults of a new article.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MailType.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_Sorelo.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

struct TIndexAttendu {
  std::string Champs;  // "A,B" in order
  bool Unique;
  friend bool operator==(const TIndexAttendu&, const TIndexAttendu&) = default;
};
struct TReferenceAttendue {
  std::string Champ;
  std::string Cible;  // the target table's class
  bool NullAutorise;
  bool ParIdent;
  friend bool operator==(const TReferenceAttendue&, const TReferenceAttendue&) = default;
};
std::ostream& operator<<(std::ostream& o, const TIndexAttendu& i) { return o << i.Champs << (i.Unique ? " (u)" : ""); }
std::ostream& operator<<(std::ostream& o, const TReferenceAttendue& r) {
  return o << r.Champ << " -> " << r.Cible << (r.NullAutorise ? " null_ok" : "") << (r.ParIdent ? " par_ident" : "");
}

struct TSchemaAttendu {
  std::vector<std::string> Champs;
  std::vector<TIndexAttendu> Index;
  std::vector<TReferenceAttendue> References;
};

// The schema of a built table: its record's fields, its declared indexes but the identifier index, its rules.
template <class X>
TSchemaAttendu Decrire(X* table) {
  using T = typename X::TArticle;
  using R = decltype(T{}.Contenu);
  TSchemaAttendu s;
  for (const TInfoChampType& c : InfoType<R>()->Champs) s.Champs.emplace_back(c.Nom);
  for (auto* hook : table->Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_<R>*>(hook);
    if (!index || dynamic_cast<TIndexComparaisonInterne_<R>*>(hook) || index == table->IndexIdent()) continue;
    std::string champs;
    for (const std::string& c : index->Champs()) champs += (champs.empty() ? "" : ",") + c;
    s.Index.push_back({champs, index->Mode().Routine == &TAuxDeclIndex<R>::DeclIndexUnique});
  }
  for (TReferencement* r : table->Referencements()) {
    auto* impl = dynamic_cast<TImplReferencement*>(r);
    std::vector<TXiClientServeur_*> cibles = r->TablesDest();
    s.References.push_back({r->Champ()->FNomChamp, cibles.empty() || !cibles[0] ? "" : cibles[0]->NomTable(),
                            impl->NullAutorise(), impl->ParIdent()});
  }
  return s;
}

template <class X>
void Verifier(X* table, const TSchemaAttendu& attendu) {
  SCOPED_TRACE(table->NomTable());
  ASSERT_TRUE(table->AvecIndexIdent());
  const TSchemaAttendu s = Decrire(table);
  EXPECT_EQ(s.Champs, attendu.Champs);
  EXPECT_EQ(s.Index, attendu.Index);
  EXPECT_EQ(s.References, attendu.References);
}

// The connected user (number 7 of the user base) has the copy 2 of the planning base.
class SchemaTables : public ::testing::Test {
 protected:
  SchemaTables() {
    base.Utilisateur->NumeroUtilisateur = 7;
    base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 3, "Autre", "", 0});
    copie = base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 7, "Martin", "Anne", 0});
  }
  template <class X, class R>
  R Nouveau(X* table) {
    R r;
    r.Ident = 99;  // cleared
    table->InitialiserArticle(r);
    return r;
  }
  TBaseZKEssai base;
  uint32_t copie = 0;
};

TEST_F(SchemaTables, TablesDeLibelles) {
  Verifier(base->XiCivilite, {{"Ident", "Nom"}, {{"Nom", true}}, {}});
  Verifier(base->XiModaliteAdmission, {{"Ident", "Libelle"}, {{"Libelle", true}}, {}});
  Verifier(base->XiPays, {{"Ident", "Code", "Nom", "Nationalite"}, {{"Nom", true}, {"Nationalite", true}}, {}});
  Verifier(base->XiLieu,
           {{"Ident", "NumeroPays", "Libelle"}, {{"Libelle", true}}, {{"NumeroPays", "TXiPays", true, false}}});
  Verifier(base->XiProvince, {{"Ident", "Nom"}, {{"Nom", true}}, {}});
  Verifier(base->XiRegroupementCours, {{"Ident", "Nom"}, {{"Nom", true}}, {}});
  Verifier(base->XiCoutHoraire, {{"Ident", "Valeur"}, {{"Valeur", true}}, {}});
  Verifier(base->XiPonderation, {{"Ident", "Numerateur", "Denominateur"}, {{"Numerateur,Denominateur", true}}, {}});
  Verifier(base->XiMemoCours, {{"Ident", "Texte"}, {}, {}});
  EXPECT_EQ((Nouveau<TXiCivilite, TypeCivilite>(base->XiCivilite)), TypeCivilite{});
  EXPECT_EQ((Nouveau<TXiPonderation, TypePonderation>(base->XiPonderation)), TypePonderation{});
}

TEST_F(SchemaTables, CopiesEtProprietaires) {
  Verifier(base->XiCopieUtilisateur, {{"Ident", "NoOriginal", "Nom", "Prenom", "NoCopieGroupe"},
                                      {{"NoOriginal", false}, {"Nom,Prenom", false}, {"NoCopieGroupe", false}},
                                      {}});
  Verifier(base->XiCalendrier, {{"Ident", "Libelle", "EstParDefaut", "Proprietaire"},
                                {{"Libelle", false}, {"EstParDefaut", false}, {"Proprietaire", false}},
                                {{"Proprietaire", "TXiCopieUtilisateur", true, false}}});
  Verifier(base->XiMatiere,
           {{"Ident", "CodeMatiere", "Identifiant", "Libelle", "NomComplet", "CoeffCCCA", "MaxHeuresJour",
             "MaxHeuresHebdo", "CouleurMatiere", "EstPublie", "NonImprimable", "Proprietaire"},
            {{"Libelle,CodeMatiere", true}, {"Identifiant", false}, {"Proprietaire", false}},
            {{"Proprietaire", "TXiCopieUtilisateur", true, false}}});
  TypeCalendrier calendrier = Nouveau<TXiCalendrier, TypeCalendrier>(base->XiCalendrier);
  EXPECT_EQ(calendrier, (TypeCalendrier{0, "", false, copie}));
  TypeMatiere matiere = Nouveau<TXiMatiere, TypeMatiere>(base->XiMatiere);
  TypeMatiere attendue;
  attendue.Proprietaire = copie;
  EXPECT_EQ(matiere, attendue);
  // Without a copy of the connected user, no owner.
  base.Utilisateur->NumeroUtilisateur = 8;
  EXPECT_EQ((Nouveau<TXiCalendrier, TypeCalendrier>(base->XiCalendrier)).Proprietaire, 0u);
}

TEST_F(SchemaTables, Eleves) {
  Verifier(base->XiEleve, {{"Ident", "Identifiant", "NumeroCivilite", "Nom", "NomJF", "Prenom", "Adresse", "Telephone",
                            "NumeroNational", "InfoNaissance", "InfoAnnee", "Email", "EstPublie", "Proprietaire",
                            "AvecReceptionSMS", "DestinataireEnvoiInfo", "NumeroPhoto"},
                           {{"Nom,Prenom,InfoNaissance.Date", true},
                            {"Identifiant", false},
                            {"NumeroNational", false},
                            {"Proprietaire", false}},
                           {{"NumeroCivilite", "TXiCivilite", true, false},
                            {"Adresse.Ville", "TXiLieu", true, false},
                            {"Adresse.NumeroPays", "TXiPays", true, false},
                            {"Adresse.NumeroProvince", "TXiProvince", true, false},
                            {"InfoNaissance.NumeroLieu", "TXiLieu", true, false},
                            {"InfoNaissance.Nationalite", "TXiPays", true, false},
                            {"InfoAnnee.NumeroModaliteAdmission", "TXiModaliteAdmission", true, false},
                            {"Proprietaire", "TXiCopieUtilisateur", true, false},
                            {"NumeroPhoto", "TXiFichierExterne", true, false}}});
  TypeEleve eleve = Nouveau<TXiEleve, TypeEleve>(base->XiEleve);
  TypeEleve attendu;
  attendu.Proprietaire = copie;
  attendu.Telephone.Portable.Indicatif = "39";  // the distribution country's prefix, without "+"
  EXPECT_EQ(eleve, attendu);
}

TEST_F(SchemaTables, EntetesSignaturesEtMaquettes) {
  Verifier(base->XiEntete, {{"Ident", "OrigineCreation", "Libelle", "AfficherLeLogo", "TailleR", "TailleB",
                             "AfficherLeTexte", "Proportions", "AffichageADroite", "AffichageCadre", "Texte",
                             "AutorisationTexte", "Police", "Height", "Style", "Couleur", "AlignementTexte", "Logo"},
                            {{"Libelle", true}, {"OrigineCreation", false}},
                            {}});
  Verifier(base->XiSignature, {{"Ident", "OrigineCreation", "Libelle", "Logo"}, {{"Libelle", true}}, {}});
  TypeEnteteCP entete = Nouveau<TXiEntete, TypeEnteteCP>(base->XiEntete);
  TypeEnteteCP enteteAttendue;
  enteteAttendue.AfficherLeLogo = enteteAttendue.AfficherLeTexte = enteteAttendue.Proportions = true;
  enteteAttendue.AffichageADroite = enteteAttendue.AffichageCadre = true;
  enteteAttendue.TailleR = enteteAttendue.TailleB = 84;
  enteteAttendue.AutorisationTexte = {true, true, true, true, true};
  enteteAttendue.Height = {9, 9, 8, 8, 8};
  enteteAttendue.Style = {2, 2, 0, 1, 0};
  EXPECT_EQ(entete, enteteAttendue);

  const std::vector<std::string> debut = {"Ident",
                                          "Libelle",
                                          "EstParDefaut",
                                          "Titre",
                                          "OptionEnteteEtablissement",
                                          "NomEntete",
                                          "NumeroEntete",
                                          "OptionsAffichageEleve",
                                          "OptionsAffichageDestinataire",
                                          "OptionsAffichageMentionParticuliere",
                                          "LibelleMention"};
  const std::vector<std::string> fin = {"OptionsAffichageQuelsServices",
                                        "OptionsAffichageQuelsSousServices",
                                        "OptionsAffichageVieScolaire",
                                        "AvecSignataire",
                                        "NomSignataire",
                                        "NumeroSignature"};
  auto champs = [&](std::vector<std::string> milieu) {
    std::vector<std::string> c = debut;
    c.insert(c.end(), milieu.begin(), milieu.end());
    c.insert(c.end(), fin.begin(), fin.end());
    return c;
  };
  const std::vector<TIndexAttendu> index = {{"Libelle", true}, {"EstParDefaut", false}};
  const std::vector<TReferenceAttendue> refs = {{"NumeroEntete", "TXiEntete", true, false},
                                                {"NumeroSignature", "TXiSignature", true, false}};
  Verifier(base->XiMaquetteBulletin,
           {champs({"LibelleAppreciation", "OptionsAffichageServiceEtMoyenne"}), index, refs});
  Verifier(base->XiMaquetteReleve, {champs({"OptionsAffichageDevoirs"}), index, refs});

  base->XiEntete->NumeroEntetePrincipal = 5;
  TypeMaquetteBulletin bulletin = Nouveau<TXiMaquetteBulletin, TypeMaquetteBulletin>(base->XiMaquetteBulletin);
  EXPECT_EQ(bulletin.Titre, "Bulletin du <<Période>>");
  EXPECT_EQ(bulletin.NomEntete, "Korvo");
  EXPECT_EQ(bulletin.NumeroEntete, 5u);
  EXPECT_EQ(bulletin.OptionEnteteEtablissement, TOEERB_EnteteDefiniDansParametre);
  EXPECT_EQ(bulletin.OptionsAffichageEleve, 0x41);         // birth date, class size
  EXPECT_EQ(bulletin.OptionsAffichageDestinataire, 0x0D);  // name, address, envelope
  EXPECT_EQ(bulletin.LibelleAppreciation, "Appréciations");
  EXPECT_EQ(bulletin.OptionsAffichageServiceEtMoyenne, 0x1868);
  EXPECT_EQ(bulletin.OptionsAffichageQuelsServices, 0xFF);
  EXPECT_EQ(bulletin.OptionsAffichageQuelsSousServices, 0xFF);
  EXPECT_EQ(bulletin.OptionsAffichageVieScolaire, 0x02);
  EXPECT_FALSE(bulletin.AvecSignataire);
  EXPECT_EQ(bulletin.NomSignataire, "Le chef d'établissement");
  EXPECT_EQ(bulletin.NumeroSignature, 0u);
  TypeMaquetteReleve releve = Nouveau<TXiMaquetteReleve, TypeMaquetteReleve>(base->XiMaquetteReleve);
  EXPECT_EQ(releve.Titre, "Relevé du <<Période>>");
  EXPECT_EQ(releve.OptionsAffichageDestinataire, 0x05);  // name, address
  EXPECT_EQ(releve.OptionsAffichageDevoirs, 0x30);       // comment, coefficient
  EXPECT_EQ(releve.NumeroEntete, 5u);
}

TEST_F(SchemaTables, FichiersSoreloSitesEtMessages) {
  Verifier(base->XiFichierExterne,
           {{"Ident", "Genre", "CheminRelatif", "Taille", "Checksum"}, {{"Genre,CheminRelatif", true}}, {}});
  Verifier(base->XiSorelo, {{"Ident", "Email", "MotDePasse", "Guid", "Etat", "Details", "Synchronise"}, {}, {}});
  Verifier(base->XiSite, {{"Ident", "Nom", "Couleur", "EstParDefaut"}, {{"Nom", true}, {"EstParDefaut", false}}, {}});
  EXPECT_EQ((Nouveau<TXiSite, TypeSite>(base->XiSite)), (TypeSite{0, "", static_cast<TColor>(0xFF00000F), false}));
  Verifier(base->XiLettreType,
           {{"Ident", "_OrigineCreation", "Libelle", "_Categorie", "IdentLettreTypeSuivante", "DelaiLettreTypeSuivante",
             "NumeroFichierExterne", "DateCreation", "_GenreDestinataire", "_GenreCible", "ProposeeParDefaut",
             "ProduitsUtilisateurs", "_OptionsVisibilite", "FichierPresent", "EstExtrait", "NumeroEntete"},
            {{"Libelle", false},
             {"Libelle,_GenreDestinataire", true},
             {"_Categorie,Libelle", false},
             {"_GenreDestinataire,_Categorie,Libelle", false},
             {"_GenreDestinataire,_OrigineCreation", false},
             {"NumeroEntete", false},
             {"NumeroFichierExterne", false},
             {"IdentLettreTypeSuivante", false}},
            {{"NumeroEntete", "TXiEntete", true, false},
             {"NumeroFichierExterne", "TXiFichierExterne", false, false},
             {"IdentLettreTypeSuivante", "TXiLettreType", true, true}}});
  Verifier(base->XiSMSType, {{"Ident", "_OrigineCreation", "_GenreDestinataire", "_Categorie", "Libelle", "Texte",
                              "ProposeParDefaut", "ProduitsUtilisateurs", "_OptionsVisibilite"},
                             {{"_GenreDestinataire,Libelle,_Categorie", true}},
                             {}});
  Verifier(base->XiMotifAbsence, {{"Ident", "Couleur", "Libelle", "EstJustifie", "EstParDefaut", "LettreTypeEleve",
                                   "LettreTypeResponsable", "SMSTypeEleve", "SMSTypeResponsable"},
                                  {{"Libelle", true}, {"EstParDefaut", false}},
                                  {{"LettreTypeEleve", "TXiLettreType", true, false},
                                   {"LettreTypeResponsable", "TXiLettreType", true, false},
                                   {"SMSTypeEleve", "TXiSMSType", true, false},
                                   {"SMSTypeResponsable", "TXiSMSType", true, false}}});
  Verifier(base->XiAbsenceEleve,
           {{"Ident", "SemaineDebut", "PlaceDebut", "SemaineFin", "PlaceFin", "NumeroEleve", "Reglee",
             "NumeroMotifAbsence", "NumeroLettreTypeEleve", "NumeroLettreTypeResponsable", "NumeroSMSTypeEleve",
             "NumeroSMSTypeResponsable", "CompteurLettresEnvoyees", "CompteurSMSEnvoyes"},
            {{"NumeroEleve,SemaineFin,PlaceFin", true},
             {"NumeroMotifAbsence", false},
             {"NumeroLettreTypeEleve", false},
             {"NumeroLettreTypeResponsable", false},
             {"NumeroSMSTypeEleve", false},
             {"NumeroSMSTypeResponsable", false}},
            {{"NumeroEleve", "TXiEleve", false, false},
             {"NumeroMotifAbsence", "TXiMotifAbsence", true, false},
             {"NumeroLettreTypeEleve", "TXiLettreType", true, false},
             {"NumeroLettreTypeResponsable", "TXiLettreType", true, false},
             {"NumeroSMSTypeEleve", "TXiSMSType", true, false},
             {"NumeroSMSTypeResponsable", "TXiSMSType", true, false}}});
}

// References by genre name the table of the genre's first value (a user copy for the modifiers, a group copy for
// the administrators); the curriculum, module and sub-family tables are not built yet.
TEST_F(SchemaTables, TablesDesCours) {
  Verifier(base->XiCours, {{"Ident",
                            "ParenteCours",
                            "Etat",
                            "DomaineCours",
                            "DomainePotentiel",
                            "CoursMobile",
                            "Compactabilite",
                            "Fractionnement",
                            "AnciennePlace",
                            "Place",
                            "Duree",
                            "NombreSemaines",
                            "NumeroMatiere",
                            "NumeroPonderation",
                            "NumeroPonderationT2",
                            "NumeroTypologie",
                            "NumeroRegroupement",
                            "NumeroRessourceEchec",
                            "CouleurRegroupement",
                            "RaisonEchec",
                            "Couleur",
                            "Familles",
                            "Protection",
                            "Proprietaire",
                            "NumeroMemo",
                            "EffectifCours",
                            "GenreCreateur",
                            "Createur",
                            "GenreDernierModifiant",
                            "DernierModifiant",
                            "DateModif",
                            "DerniereModif",
                            "CauseReparation",
                            "NumeroSite",
                            "Persistance",
                            "NumeroCoursCopie",
                            "StatusExportationTaviron",
                            "RespecterPauses",
                            "AppelOblig"},
                           {{"Etat,ParenteCours", false},
                            {"NumeroMatiere", false},
                            {"Place", false},
                            {"DernierModifiant", false},
                            {"ParenteCours", false},
                            {"Proprietaire,Protection", false},
                            {"NumeroMemo", false},
                            {"GenreCreateur,Createur", false},
                            {"GenreDernierModifiant,DernierModifiant", false},
                            {"NumeroCoursCopie", false},
                            {"NumeroPonderation", false},
                            {"NumeroPonderationT2", false},
                            {"NumeroRegroupement", false},
                            {"NumeroRessourceEchec", false},
                            {"NumeroSite", false},
                            {"NumeroTypologie", false}},
                           {{"Proprietaire", "TXiCopieUtilisateur", true, false},
                            {"NumeroCoursCopie", "TXiCours", true, false},
                            {"NumeroMatiere", "TXiMatiere", false, false},
                            {"NumeroMemo", "TXiMemoCours", true, false},
                            {"NumeroPonderation", "TXiPonderation", false, false},
                            {"NumeroPonderationT2", "TXiPonderation", false, false},
                            {"NumeroRegroupement", "TXiRegroupementCours", true, false},
                            {"NumeroRessourceEchec", "TXiRessource", true, false},
                            {"NumeroSite", "TXiSite", true, false},
                            {"NumeroTypologie", "TXiTypologieCours", false, false},
                            {"Createur", "TXiCopieUtilisateur", true, false},
                            {"DernierModifiant", "TXiCopieUtilisateur", true, false}}});
  Verifier(base->XiRelationCours,
           {{"Ident", "NumeroRessource", "NumeroCours", "Genre", "DomaineRelation", "Persistance"},
            {{"NumeroRessource,NumeroCours", false}, {"NumeroCours,Genre,NumeroRessource", false}},
            {{"NumeroCours", "TXiCours", false, false}, {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiRelationParenteCours,
           {{"Ident", "NumeroCoursPere", "NumeroCoursFils"},
            {{"NumeroCoursPere,NumeroCoursFils", false}, {"NumeroCoursFils", true}},
            {{"NumeroCoursFils", "TXiCours", false, false}, {"NumeroCoursPere", "TXiCours", false, false}}});
  Verifier(base->XiLiensPartie,
           {{"Ident", "NumeroRessource1", "NumeroRessource2"},
            {{"NumeroRessource1,NumeroRessource2", true}, {"NumeroRessource2,NumeroRessource1", false}},
            {{"NumeroRessource1", "TXiRessource", false, false}, {"NumeroRessource2", "TXiRessource", false, false}}});
  Verifier(base->XiRelationCoursCursus, {{"Ident", "NumeroCours", "NumeroCursus", "NumeroModule"},
                                         {{"NumeroCours,NumeroCursus,NumeroModule", true},
                                          {"NumeroCours", false},
                                          {"NumeroCursus", false},
                                          {"NumeroModule", false}},
                                         {{"NumeroCours", "TXiCours", false, false},
                                          {"NumeroCursus", "TXiCursus", false, false},
                                          {"NumeroModule", "TXiModule", true, false}}});
  Verifier(base->XiTypologieCours, {{"Ident", "Couleur", "Nom", "Duree", "AppelObligatoire"}, {{"Nom", true}}, {}});
  Verifier(base->XiDisponibiliteCours,
           {{"Ident", "Genre", "NumeroCours", "PlaceDebut", "PlaceFin", "DomaineDisponibilite"},
            {{"NumeroCours", false}, {"NumeroCours,Genre", false}},
            {{"NumeroCours", "TXiCours", false, false}}});
  Verifier(base->XiProtectionCours, {{"Ident", "NumeroCours", "Administre"},
                                     {{"NumeroCours,Administre", true},
                                      {"Administre.Genre,Administre.NumeroAdministre", false},
                                      {"NumeroCours", false},
                                      {"Administre", false},
                                      {"NumeroCours,Administre.Genre", false}},
                                     {{"NumeroCours", "TXiCours", false, false},
                                      {"Administre.NumeroAdministre", "TXiCopieGroupeUtilisateur", false, false}}});
  Verifier(base->XiModeleCours, {{"Ident", "Nom", "ProprietaireModele", "CoursMobile", "Fractionnement",
                                  "NumeroTypologie", "NumeroPonderation", "NumeroSite", "Effectif", "Memo",
                                  "ProtectionCours", "AccesLimiteUtilProfil", "RespectDesPauses", "PresenceObligatoire",
                                  "StatutExportationTaviron", "IndispoParDefaut", "VoeuParDefaut"},
                                 {{"Nom", true},
                                  {"ProprietaireModele", false},
                                  {"NumeroPonderation", false},
                                  {"NumeroSite", false},
                                  {"NumeroTypologie", false}},
                                 {{"ProprietaireModele", "TXiCopieUtilisateur", true, false},
                                  {"NumeroPonderation", "TXiPonderation", false, false},
                                  {"NumeroSite", "TXiSite", true, false},
                                  {"NumeroTypologie", "TXiTypologieCours", false, false}}});
  Verifier(base->XiProtectionModeleCours,
           {{"Ident", "NumeroModeleCours", "Administre"},
            {{"NumeroModeleCours,Administre", true},
             {"Administre.Genre,Administre.NumeroAdministre", false},
             {"NumeroModeleCours", false},
             {"Administre", false}},
            {{"NumeroModeleCours", "TXiModeleCours", false, false},
             {"Administre.NumeroAdministre", "TXiCopieGroupeUtilisateur", false, false}}});
  Verifier(
      base->XiRelationModeleCoursFamille,
      {{"Ident", "NumeroModeleCours", "NumeroSousFamille"},
       {{"NumeroModeleCours,NumeroSousFamille", true}, {"NumeroSousFamille", false}},
       {{"NumeroModeleCours", "TXiModeleCours", false, false}, {"NumeroSousFamille", "TXiSousFamille", false, false}}});
  Verifier(base->XiAnnulationCours, {{"Ident", "NumeroCours", "DomaineAnnulation", "Place", "Duree", "NumeroMatiere",
                                      "NumeroTypologie", "NumeroSite", "NumeroPonderation", "NumeroPonderationT2",
                                      "NumeroMotifAnnulation", "DateAnnulation", "GenreModifiant", "Modifiant"},
                                     {{"GenreModifiant,Modifiant", false},
                                      {"NumeroCours", false},
                                      {"NumeroMatiere", false},
                                      {"NumeroMotifAnnulation", false},
                                      {"NumeroPonderation", false},
                                      {"NumeroPonderationT2", false},
                                      {"NumeroSite", false},
                                      {"NumeroTypologie", false}},
                                     {{"NumeroCours", "TXiCours", true, false},
                                      {"NumeroMatiere", "TXiMatiere", false, false},
                                      {"NumeroMotifAnnulation", "TXiMotifAnnulation", true, false},
                                      {"NumeroPonderation", "TXiPonderation", false, false},
                                      {"NumeroPonderationT2", "TXiPonderation", false, false},
                                      {"NumeroSite", "TXiSite", true, false},
                                      {"NumeroTypologie", "TXiTypologieCours", false, false},
                                      {"Modifiant", "TXiCopieUtilisateur", true, false}}});
  Verifier(base->XiMotifAnnulation, {{"Ident", "Libelle", "EstDefaut"}, {{"Libelle", true}, {"EstDefaut", false}}, {}});
  Verifier(
      base->XiRelationAnnulationCoursRessource,
      {{"Ident", "NumeroAnnulationCours", "NumeroRessource", "DomaineRelation"},
       {{"NumeroAnnulationCours", false}, {"NumeroAnnulationCours,NumeroRessource", false}, {"NumeroRessource", false}},
       {{"NumeroAnnulationCours", "TXiAnnulationCours", false, false},
        {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiPeriode, {{"Ident", "Libelle", "NumeroCalendrier", "Domaine", "Ordre", "Couleur"},
                             {{"NumeroCalendrier,Libelle", true}, {"NumeroCalendrier,Ordre", true}},
                             {{"NumeroCalendrier", "TXiCalendrier", true, false}}});
  Verifier(base->XiJourFerie, {{"Ident", "DateDebut", "DateFin"}, {{"DateDebut", true}, {"DateFin", false}}, {}});
}

TEST_F(SchemaTables, TablesDesRessources) {
  Verifier(base->XiRessource, {{"Ident",
                                "Identifiant",
                                "Code",
                                "Nom",
                                "LibelleLong",
                                "MaxHeuresJour",
                                "MaxHeuresHebdo",
                                "EffectifSaisi",
                                "EstPublie",
                                "HorsEnseignement",
                                "DomaineModifie",
                                "CauseReparation",
                                "Proprietaire",
                                "Genre",
                                "NumeroCivilite",
                                "NumeroStatut",
                                "QuotiteService",
                                "QuotiteT1",
                                "QuotiteT1MaxHebdo",
                                "QuotiteT1MaxCycle",
                                "QuotiteT2",
                                "QuotiteT3",
                                "NombreMoisDeTravail",
                                "QuotiteMensuelle",
                                "ModeCalculHS",
                                "InfosProfesseur",
                                "Prenom",
                                "Email",
                                "NomJF",
                                "Adresse",
                                "Telephone",
                                "InfoNaissance",
                                "JoursParAnMaximum",
                                "JoursParSemaineMaximum",
                                "DemiJoursParSemaineMaximum",
                                "AvecReceptionSMS",
                                "AvecReceptionEMAIL",
                                "NumeroCalendrier",
                                "LiensSelonEleves",
                                "NombreSalles",
                                "Protection",
                                "NumeroSite",
                                "AccessibleALaReservation",
                                "Couleur",
                                "CoutHoraireDefaut",
                                "NumeroMaquetteReleve",
                                "NumeroMaquetteBulletin",
                                "PeriodeVeskDeporte",
                                "Memo"},
                               {{"Genre", false},
                                {"Genre,Nom,Prenom,Code", false},
                                {"Genre,Code,Nom", false},
                                {"Genre,Prenom,Nom", false},
                                {"Genre,Email", false},
                                {"Nom", false},
                                {"Genre,Nom,Code", false},
                                {"Genre,Ident", false},
                                {"Genre,Code", false},
                                {"Identifiant", false},
                                {"LibelleLong", false},
                                {"Genre,Identifiant", false},
                                {"Proprietaire", false},
                                {"Adresse.Ville", false},
                                {"Adresse.NumeroPays", false},
                                {"Genre,Telephone.Portable.Indicatif", false},
                                {"EffectifSaisi,Nom,Code", false},
                                {"NumeroCalendrier", false},
                                {"NumeroCivilite", false},
                                {"CoutHoraireDefaut", false},
                                {"NumeroMaquetteBulletin", false},
                                {"NumeroMaquetteReleve", false},
                                {"Adresse.NumeroProvince", false},
                                {"NumeroSite", false},
                                {"NumeroStatut", false}},
                               {{"NumeroCalendrier", "TXiCalendrier", true, false},
                                {"NumeroCivilite", "TXiCivilite", true, false},
                                {"Proprietaire", "TXiCopieUtilisateur", true, false},
                                {"CoutHoraireDefaut", "TXiCoutHoraire", true, false},
                                {"Adresse.Ville", "TXiLieu", true, false},
                                {"NumeroMaquetteBulletin", "TXiMaquetteBulletin", true, false},
                                {"NumeroMaquetteReleve", "TXiMaquetteReleve", true, false},
                                {"Adresse.NumeroPays", "TXiPays", true, false},
                                {"Adresse.NumeroProvince", "TXiProvince", true, false},
                                {"NumeroSite", "TXiSite", true, false},
                                {"NumeroStatut", "TXiStatutProfesseur", true, false}}});
  Verifier(base->XiRelationRessources,
           {{"Ident", "ValeurTriRessource4", "ValeurTriRessource3", "ValeurTriRessource2", "ValeurTriRessource",
             "EstExtrait", "EstVisualisable", "GenreRessource1", "NumeroRessource1", "CodeRessource1", "NomRessource1",
             "GenreRessource2", "NumeroRessource2", "CodeRessource2", "NomRessource2"},
            {{"GenreRessource1,NumeroRessource1,GenreRessource2,NumeroRessource2", true},
             {"GenreRessource2,NumeroRessource2,GenreRessource1,NumeroRessource1", false},
             {"EstVisualisable,EstExtrait,GenreRessource1,ValeurTriRessource,ValeurTriRessource2,ValeurTriRessource3,"
              "ValeurTriRessource4,NomRessource1,GenreRessource2,NomRessource2",
              false},
             {"GenreRessource1,NomRessource1,GenreRessource2,NomRessource2", false},
             {"GenreRessource1,ValeurTriRessource,ValeurTriRessource2,ValeurTriRessource3,ValeurTriRessource4,"
              "NomRessource1,GenreRessource2,NomRessource2",
              false},
             {"GenreRessource1,GenreRessource2,EstVisualisable,EstExtrait", false},
             {"EstVisualisable,GenreRessource1,ValeurTriRessource,ValeurTriRessource2,ValeurTriRessource3,"
              "ValeurTriRessource4,NomRessource1,GenreRessource2,NomRessource2",
              false},
             {"NumeroRessource1", false},
             {"NumeroRessource2", false}},
            {{"NumeroRessource1", "TXiRessource", false, false}, {"NumeroRessource2", "TXiRessource", false, false}}});
  Verifier(base->XiDisponibiliteRessource,
           {{"Ident", "Genre", "NumeroRessource", "PlaceDebut", "PlaceFin", "DomaineDisponibilite"},
            {{"NumeroRessource", false}, {"NumeroRessource,Genre", false}},
            {{"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiProtectionRessource, {{"Ident", "GenreRessource", "NumeroRessource", "Administre"},
                                         {{"GenreRessource,NumeroRessource,Administre", true},
                                          {"Administre.Genre,Administre.NumeroAdministre", false},
                                          {"NumeroRessource", false},
                                          {"GenreRessource,NumeroRessource", false},
                                          {"Administre", false}},
                                         {{"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiRelationRessourceEleve,
           {{"Ident", "GenreRessource", "NumeroRessource", "NumeroEleve", "DateEntree", "DateSortie"},
            {{"GenreRessource,NumeroRessource,NumeroEleve", false},
             {"NumeroEleve,GenreRessource,NumeroRessource", false},
             {"NumeroEleve,NumeroRessource", false},
             {"GenreRessource,NumeroEleve", false},
             {"NumeroRessource", false}},
            {{"NumeroEleve", "TXiEleve", false, false}, {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiRelationRessourceMatiere,
           {{"Ident", "GenreRessource", "NumeroRessource", "NumeroMatiere", "NumeroMatierePerso"},
            {{"GenreRessource,NumeroRessource,NumeroMatiere", true},
             {"NumeroMatiere,GenreRessource,NumeroRessource", false},
             {"GenreRessource,NumeroMatiere", false},
             {"NumeroMatierePerso,GenreRessource,NumeroRessource", false},
             {"NumeroRessource", false}},
            {{"NumeroMatiere", "TXiMatiere", false, false},
             {"NumeroMatierePerso", "TXiMatiere", true, false},
             {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiRelationLogisticienSalle,
           {{"Ident", "NumeroLogisticien", "NumeroSalle"},
            {{"NumeroLogisticien,NumeroSalle", true}, {"NumeroSalle,NumeroLogisticien", false}},
            {{"NumeroLogisticien", "TXiPersonnel", false, false}, {"NumeroSalle", "TXiRessource", false, false}}});
  Verifier(base->XiTrajetSite, {{"Ident", "NumeroSiteA", "NumeroSiteB", "DureeTrajet"},
                                {{"NumeroSiteA,NumeroSiteB", true}, {"NumeroSiteB,NumeroSiteA", false}},
                                {{"NumeroSiteA", "TXiSite", false, false}, {"NumeroSiteB", "TXiSite", false, false}}});
  Verifier(base->XiStatutProfesseur, {{"Ident", "Nom", "Quotite", "T1", "T2Forfait", "T3", "Defaut",
                                       "QuotiteHebdomadaire", "MaxT1ParSemaine", "MaxT1ParCycle", "DomaineApplication"},
                                      {{"Nom", true}, {"Defaut", false}},
                                      {}});
  Verifier(base->XiQuotitesProfesseur, {{"Ident", "NumeroProfesseur", "Quotites"},
                                        {{"NumeroProfesseur", true}},
                                        {{"NumeroProfesseur", "TXiRessource", false, false}}});
  Verifier(base->XiRelationCoutProfesseur,
           {{"Ident", "NumeroProfesseur", "NumeroPromotion", "NumeroCout"},
            {{"NumeroProfesseur,NumeroPromotion", true}, {"NumeroCout", false}, {"NumeroPromotion", false}},
            {{"NumeroCout", "TXiCoutHoraire", false, false},
             {"NumeroProfesseur", "TXiRessource", false, false},
             {"NumeroPromotion", "TXiRessource", true, false}}});
  Verifier(base->XiRelationProfesseurDiplome,
           {{"Ident", "NumeroProfesseur", "NumeroDiplome"},
            {{"NumeroProfesseur,NumeroDiplome", true}, {"NumeroDiplome", false}},
            {{"NumeroDiplome", "TXiRessource", false, false}, {"NumeroProfesseur", "TXiRessource", false, false}}});
  Verifier(
      base->XiPersonnel,
      {{"Ident", "Genre", "NoTableExterne", "EspacePNet", "NumeroCivilite", "Nom", "Prenoms", "Email", "TelephoneFixe",
        "TelephonePortable"},
       {{"Nom,Prenoms", false}, {"Genre,NoTableExterne", false}, {"NumeroCivilite", false}, {"NoTableExterne", false}},
       {{"NumeroCivilite", "TXiCivilite", true, false}, {"NoTableExterne", "TXiCopieUtilisateur", true, false}}});
  Verifier(base->XiCopieGroupeUtilisateur,
           {{"Ident", "NoOriginal", "Nom"}, {{"Nom", false}, {"NoOriginal", false}}, {}});
  // By genre: the target named is the table of GConnex_Eleve.
  Verifier(base->XiAuthentifiant, {{"Ident", "NumeroIndividu", "GenreConnexion", "GenreAuthentifiant", "Login",
                                    "MotDePasse", "MD5MotDePasse", "MasquerMDP", "GenreModifMDP", "DateModifMDP"},
                                   {{"Login,GenreAuthentifiant,GenreConnexion", true},
                                    {"NumeroIndividu,GenreAuthentifiant,GenreConnexion", true},
                                    {"GenreAuthentifiant,GenreConnexion", false},
                                    {"NumeroIndividu,GenreConnexion", false}},
                                   {{"NumeroIndividu", "TXiEleve", false, false}}});
  EXPECT_EQ((Nouveau<TXiAuthentifiant, TypeAuthentifiant>(base->XiAuthentifiant)), TypeAuthentifiant{});
  EXPECT_EQ(base->XiAuthentifiant->XiEleve, base->XiEleve);
  EXPECT_EQ(base->XiAuthentifiant->XiPersonnel, base->XiPersonnel);
  EXPECT_EQ(base->XiAuthentifiant->XiRessource, base->XiRessource);
}

TEST_F(SchemaTables, FamillesEtPartitions) {
  Verifier(base->XiFamille, {{"Ident", "Genres", "Nom", "EstPublie", "Proprietaire"},
                             {{"Nom", true}, {"Proprietaire", false}},
                             {{"Proprietaire", "TXiCopieUtilisateur", true, false}}});
  Verifier(base->XiSousFamille, {{"Ident", "NumeroFamille", "Nom"},
                                 {{"NumeroFamille,Nom", true}, {"Nom", false}},
                                 {{"NumeroFamille", "TXiFamille", false, false}}});
  Verifier(base->XiRelationFamille, {{"Ident", "NumeroElement", "GenreFamille", "NumeroFamille", "NumeroSousFamille"},
                                     {{"NumeroElement,NumeroFamille,GenreFamille,NumeroSousFamille", true},
                                      {"NumeroFamille,GenreFamille,NumeroSousFamille", false},
                                      {"NumeroFamille,GenreFamille,NumeroElement", false},
                                      {"NumeroFamille,NumeroSousFamille", false},
                                      {"NumeroElement,GenreFamille", false},
                                      {"NumeroSousFamille", false}},
                                     {{"NumeroFamille", "TXiFamille", false, false},
                                      {"NumeroSousFamille", "TXiSousFamille", false, false},
                                      {"NumeroElement", "TXiMatiere", false, false}}});
  Verifier(base->XiPartition, {{"Ident", "Nom", "NumeroClasse", "CouleurParties"},
                               {{"NumeroClasse,Nom", true}},
                               {{"NumeroClasse", "TXiRessource", false, false}}});
  Verifier(base->XiRelationRessourcePartition,
           {{"Ident", "NumeroRessource", "NumeroPartition"},
            {{"NumeroRessource", true}, {"NumeroPartition,NumeroRessource", false}},
            {{"NumeroPartition", "TXiPartition", false, false}, {"NumeroRessource", "TXiRessource", false, false}}});
  // A family is published and owned by the connected user's copy; the others are cleared.
  const auto f = Nouveau<TXiFamille, TypeFamille>(base->XiFamille);
  EXPECT_EQ(f, (TypeFamille{0, 0, "", true, copie}));
  EXPECT_EQ((Nouveau<TXiRelationFamille, TypeRelationFamille>(base->XiRelationFamille)), TypeRelationFamille{});
  EXPECT_EQ((Nouveau<TXiPartition, TypePartition>(base->XiPartition)), TypePartition{});
}

TEST_F(SchemaTables, CursusEtProgrammes) {
  Verifier(base->XiCursus, {{"Ident", "Libelle", "Code", "Proprietaire"},
                            {{"Libelle,Code", true}, {"Code,Libelle", false}, {"Proprietaire", false}},
                            {{"Proprietaire", "TXiCopieUtilisateur", true, false}}});
  Verifier(base->XiModule, {{"Ident", "Libelle", "Code", "Proprietaire"},
                            {{"Libelle,Code", true}, {"Code,Libelle", false}, {"Proprietaire", false}},
                            {{"Proprietaire", "TXiCopieUtilisateur", true, false}}});
  Verifier(base->XiLibelleMatiereCursus, {{"Ident", "Libelle", "ECTS"}, {{"Libelle", false}}, {}});
  Verifier(base->XiMatiereCursus,
           {{"Ident", "NumeroMatiere", "GenreApport", "NumeroElement", "Nature", "NumeroLibelle", "ECTS"},
            {{"GenreApport,NumeroElement,NumeroMatiere", true}, {"NumeroMatiere", false}, {"NumeroLibelle", false}},
            {{"NumeroLibelle", "TXiLibelleMatiereCursus", true, false},
             {"NumeroMatiere", "TXiMatiere", false, false},
             {"NumeroElement", "TXiCursus", false, false}}});
  Verifier(
      base->XiApportCursus,
      {{"Ident", "NumeroMatiereCursus", "NumeroType", "QuotiteMatiere"},
       {{"NumeroMatiereCursus,NumeroType", true}, {"NumeroMatiereCursus", false}, {"NumeroType", false}},
       {{"NumeroMatiereCursus", "TXiMatiereCursus", false, false}, {"NumeroType", "TXiTypologieCours", false, false}}});
  Verifier(base->XiRessourceCursus, {{"Ident", "NumeroRessource", "NumeroCursus", "NumeroPeriode"},
                                     {{"NumeroRessource,NumeroCursus,NumeroPeriode", true},
                                      {"NumeroRessource", false},
                                      {"NumeroRessource,NumeroPeriode", false},
                                      {"NumeroCursus", false},
                                      {"NumeroPeriode", false}},
                                     {{"NumeroCursus", "TXiCursus", false, false},
                                      {"NumeroPeriode", "TXiPeriode", true, false},
                                      {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiPersonnalisationCursus, {{"Ident", "NoRessourceCursus", "NoApportCursus"},
                                            {{"NoRessourceCursus,NoApportCursus", true}, {"NoApportCursus", false}},
                                            {{"NoApportCursus", "TXiApportCursus", false, false},
                                             {"NoRessourceCursus", "TXiRessourceCursus", false, false}}});
  Verifier(base->XiRelationCursusModule,
           {{"Ident", "NumeroCursus", "NumeroModule"},
            {{"NumeroCursus,NumeroModule", true}, {"NumeroModule,NumeroCursus", false}},
            {{"NumeroCursus", "TXiCursus", false, false}, {"NumeroModule", "TXiModule", false, false}}});
  Verifier(
      base->XiProgramme,
      {{"Ident", "Nom", "NoRessource"}, {{"NoRessource,Nom", true}}, {{"NoRessource", "TXiRessource", false, false}}});
  Verifier(base->XiProgrammeContenu, {{"Ident", "NoProgramme", "Nom", "Description", "NbSeance", "NoOrdre"},
                                      {{"NoProgramme,Nom", true}, {"NoProgramme,NoOrdre", false}},
                                      {{"NoProgramme", "TXiProgramme", false, false}}});
  Verifier(base->XiRelationProgrammeRessource,
           {{"Ident", "NumeroProgramme", "NumeroMatiere", "NumeroRessource", "IdentRPR"},
            {{"NumeroProgramme,NumeroMatiere,IdentRPR,NumeroRessource", true},
             {"NumeroRessource,NumeroProgramme", false},
             {"NumeroProgramme,IdentRPR", false},
             {"NumeroMatiere", false},
             {"IdentRPR", false}},
            {{"NumeroMatiere", "TXiMatiere", false, false},
             {"NumeroProgramme", "TXiProgramme", false, false},
             {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiRelationMatieres,
           {{"Ident", "NumeroMatiere1", "NumeroMatiere2"},
            {{"NumeroMatiere1,NumeroMatiere2", true}, {"NumeroMatiere2,NumeroMatiere1", false}},
            {{"NumeroMatiere1", "TXiMatiere", false, false}, {"NumeroMatiere2", "TXiMatiere", false, false}}});
  // Curricula and modules are owned by the connected user's copy; a curriculum subject is mandatory, of a
  // curriculum.
  EXPECT_EQ((Nouveau<TXiCursus, TypeCursus>(base->XiCursus)), (TypeCursus{0, "", "", copie}));
  EXPECT_EQ((Nouveau<TXiModule, TypeModule>(base->XiModule)), (TypeModule{0, "", "", copie}));
  EXPECT_EQ((Nouveau<TXiMatiereCursus, TypeMatiereCursus>(base->XiMatiereCursus)), TypeMatiereCursus{});
}

TEST_F(SchemaTables, Notation) {
  Verifier(base->XiCalendrierNotation, {{"Ident", "Libelle"}, {{"Libelle", true}}, {}});
  Verifier(
      base->XiPeriodeNotation,
      {{"Ident", "Libelle", "NumeroCalendrierNotation", "DateDebut", "DateFin", "Proprietaire", "Couleur", "Abrev"},
       {{"Libelle", true}, {"NumeroCalendrierNotation,DateDebut,Libelle", false}, {"Proprietaire", false}},
       {{"NumeroCalendrierNotation", "TXiCalendrierNotation", true, false},
        {"Proprietaire", "TXiCopieUtilisateur", true, false}}});
  Verifier(base->XiServiceNotation,
           {{"Ident", "NumeroMatiere", "GenreService", "Facultatif", "OptionsBulletin", "MoyenneEliminatoireECTS"},
            {{"NumeroMatiere", false}},
            {{"NumeroMatiere", "TXiMatiere", false, false}}});
  Verifier(base->XiModuleNotation,
           {{"Ident", "Libelle", "NumeroRessource", "Coefficient", "Ordre", "NombrePointsECTS", "MoyenneSeuilECTS"},
            {{"NumeroRessource,Ordre", true}, {"NumeroRessource,Libelle", true}},
            {{"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiDevoir, {{"Ident", "NumeroServiceNotation", "DateDevoir", "Coefficient", "Verrouille", "Facultatif",
                             "Bonus", "Commentaire", "Bareme", "RamenerSur20", "DatePublication"},
                            {{"NumeroServiceNotation,DateDevoir", false}, {"DateDevoir", false}},
                            {{"NumeroServiceNotation", "TXiServiceNotation", false, false}}});
  Verifier(base->XiNoteDEleve,
           {{"Ident", "Note", "NumeroEleve", "NumeroDevoir"},
            {{"NumeroDevoir,NumeroEleve", true}, {"NumeroEleve,NumeroDevoir", false}},
            {{"NumeroDevoir", "TXiDevoir", false, false}, {"NumeroEleve", "TXiEleve", false, false}}});
  Verifier(base->XiRelationDevoirRessourcePeriodeNotation,
           {{"Ident", "NumeroDevoir", "NumeroRessource", "NumeroPeriodeNotation"},
            {{"NumeroDevoir,NumeroRessource,NumeroPeriodeNotation", true},
             {"NumeroRessource,NumeroPeriodeNotation", false},
             {"NumeroPeriodeNotation", false}},
            {{"NumeroDevoir", "TXiDevoir", false, false},
             {"NumeroPeriodeNotation", "TXiPeriodeNotation", false, false},
             {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiRelationPeriodeNotationServiceNotation,
           {{"Ident", "NumeroServiceNotation", "NumeroPeriodeNotation", "PeriodeActive", "MoyenneParSousMatiere",
             "AvecBonus", "CoefficientService", "CoefficientNoteBasse", "CoefficientNoteHaute", "Arrondi",
             "ArrondiMoyClasseGroupe", "UniquementNotesSupA10"},
            {{"NumeroPeriodeNotation,NumeroServiceNotation", true},
             {"NumeroServiceNotation,NumeroPeriodeNotation", false},
             {"PeriodeActive", false}},
            {{"NumeroPeriodeNotation", "TXiPeriodeNotation", true, false},
             {"NumeroServiceNotation", "TXiServiceNotation", false, false}}});
  Verifier(base->XiRelationEleveServiceNotation,
           {{"Ident", "NumeroEleve", "NumeroRelationPeriodeNotationService", "Bonus"},
            {{"NumeroEleve,NumeroRelationPeriodeNotationService", true},
             {"NumeroRelationPeriodeNotationService,NumeroEleve", false}},
            {{"NumeroEleve", "TXiEleve", false, false},
             {"NumeroRelationPeriodeNotationService", "TXiRelationPeriodeNotationServiceNotation", false, false}}});
  Verifier(base->XiRelationPeriodeNotationModuleNotation,
           {{"Ident", "NumeroModuleNotation", "NumeroPeriodeNotation", "ArrondiEleve", "ArrondiGeneral"},
            {{"NumeroPeriodeNotation,NumeroModuleNotation", true}, {"NumeroModuleNotation", false}},
            {{"NumeroModuleNotation", "TXiModuleNotation", true, false},
             {"NumeroPeriodeNotation", "TXiPeriodeNotation", true, false}}});
  Verifier(base->XiRelationRessourcePeriodeNotation,
           {{"Ident", "NumeroRessource", "NumeroPeriodeNotation", "DateDebut", "DateFin", "EstCloture",
             "EstClotureAuto", "DatePublicationReleve", "DatePublicationBulletin", "Coefficient", "Arrondi"},
            {{"NumeroRessource,NumeroPeriodeNotation", true}, {"NumeroPeriodeNotation,NumeroRessource", false}},
            {{"NumeroPeriodeNotation", "TXiPeriodeNotation", true, false},
             {"NumeroRessource", "TXiRessource", true, false}}});
  Verifier(
      base->XiRelationRessourceServiceNotation,
      {{"Ident", "NumeroServiceNotation", "NumeroRessource", "EstCoordinateur"},
       {{"NumeroRessource,NumeroServiceNotation", true}, {"NumeroServiceNotation", false}, {"NumeroRessource", false}},
       {{"NumeroRessource", "TXiRessource", false, false},
        {"NumeroServiceNotation", "TXiServiceNotation", false, false}}});
  Verifier(base->XiRelationServiceNotationModuleNotation,
           {{"Ident", "NumeroServiceNotation", "NumeroModuleNotation", "NumeroServicePere", "Ordre"},
            {{"NumeroModuleNotation,NumeroServicePere,Ordre", true},
             {"NumeroServiceNotation,NumeroModuleNotation", true},
             {"NumeroServicePere", false}},
            {{"NumeroModuleNotation", "TXiModuleNotation", false, false},
             {"NumeroServiceNotation", "TXiServiceNotation", false, false},
             {"NumeroServicePere", "TXiServiceNotation", true, false}}});
  Verifier(base->XiRelationServicesNotation,
           {{"Ident", "NumeroFils", "NumeroPere"},
            {{"NumeroFils", true}, {"NumeroPere,NumeroFils", true}},
            {{"NumeroFils", "TXiServiceNotation", false, false}, {"NumeroPere", "TXiServiceNotation", false, false}}});
  Verifier(
      base->XiAppreciation,
      {{"Ident", "NumeroEleve", "GenreAppreciation", "NumeroRelationPeriodeNotationServiceNotation", "Intitule"},
       {{"NumeroEleve,NumeroRelationPeriodeNotationServiceNotation", true},
        {"NumeroRelationPeriodeNotationServiceNotation", false}},
       {{"NumeroEleve", "TXiEleve", false, false},
        {"NumeroRelationPeriodeNotationServiceNotation", "TXiRelationPeriodeNotationServiceNotation", false, false}}});
  Verifier(base->XiAppel, {{"Ident", "NumeroCours", "Semaine"},
                           {{"NumeroCours,Semaine", true}},
                           {{"NumeroCours", "TXiCours", false, false}}});

  // Defaults of the link tables.
  const auto ps = Nouveau<TXiRelationPeriodeNotationServiceNotation, TypeRelationPeriodeNotationServiceNotation>(
      base->XiRelationPeriodeNotationServiceNotation);
  EXPECT_FALSE(ps.PeriodeActive);
  EXPECT_TRUE(ps.MoyenneParSousMatiere);
  EXPECT_FALSE(ps.AvecBonus);
  EXPECT_EQ(ps.CoefficientService, 256);
  EXPECT_EQ(ps.CoefficientNoteBasse, 256);
  EXPECT_EQ(ps.CoefficientNoteHaute, 256);
  EXPECT_EQ(ps.Arrondi, PasDArrondi);
  EXPECT_EQ(ps.Ident, 0u);
  const auto rp = Nouveau<TXiRelationRessourcePeriodeNotation, TypeRelationRessourcePeriodeNotation>(
      base->XiRelationRessourcePeriodeNotation);
  EXPECT_TRUE(rp.EstClotureAuto);
  EXPECT_FALSE(rp.EstCloture);
  EXPECT_EQ(rp.Coefficient, 256);
  EXPECT_EQ(rp.DateFin, TDateTime());
  EXPECT_EQ((Nouveau<TXiRelationPeriodeNotationModuleNotation, TypeRelationPeriodeNotationModuleNotation>(
                base->XiRelationPeriodeNotationModuleNotation)),
            TypeRelationPeriodeNotationModuleNotation{});
  EXPECT_EQ((Nouveau<TXiAppreciation, TypeAppreciation>(base->XiAppreciation)), TypeAppreciation{});
  EXPECT_EQ((Nouveau<TXiDevoir, TypeDevoir>(base->XiDevoir)), TypeDevoir{});
}

TEST_F(SchemaTables, DemandesDeReservation) {
  Verifier(base->XiDemandeReservation,
           {{"Ident", "GenreDemandeur", "NumeroDemandeur", "DomaineDemande", "Effectif", "NumeroSite",
             "NumeroPeriodeCalendrier", "EtatLorsDemande", "DateDemande", "EtatDemande", "DateReponse", "TraiteePar",
             "NumeroCours", "CommentaireDemandeur", "MotifTransfert", "TransfererPar"},
            {{"GenreDemandeur,NumeroDemandeur", false},
             {"NumeroCours", false},
             {"TraiteePar", false},
             {"TransfererPar", false},
             {"NumeroPeriodeCalendrier", false},
             {"NumeroSite", false}},
            {{"TraiteePar", "TXiCopieUtilisateur", true, false},
             {"TransfererPar", "TXiCopieUtilisateur", true, false},
             {"NumeroCours", "TXiCours", true, false},
             {"NumeroPeriodeCalendrier", "TXiPeriode", true, false},
             {"NumeroSite", "TXiSite", true, false},
             {"NumeroDemandeur", "TXiRessource", false, false}}});
  Verifier(base->XiRelationDemandeReservationDestinataire,
           {{"Ident", "NumeroDemandeReservation", "Destinataire"},
            {{"NumeroDemandeReservation", false},
             {"Destinataire,NumeroDemandeReservation", true},
             {"Destinataire", false},
             {"Destinataire.Genre,Destinataire.NumeroAdministre", false}},
            {{"NumeroDemandeReservation", "TXiDemandeReservation", false, false},
             {"Destinataire.NumeroAdministre", "TXiCopieGroupeUtilisateur", false, false}}});
  Verifier(base->XiRelationDemandeReservationRelationCours,
           {{"Ident", "NumeroDemandeReservation", "NumeroRelationCours"},
            {{"NumeroDemandeReservation,NumeroRelationCours", true}, {"NumeroRelationCours", false}},
            {{"NumeroDemandeReservation", "TXiDemandeReservation", false, false},
             {"NumeroRelationCours", "TXiRelationCours", false, false}}});
  Verifier(base->XiRelationDemandeReservationSalleInitiale,
           {{"Ident", "NumeroDemandeReservation", "NumeroRessource", "EtatRessourceDemande"},
            {{"NumeroDemandeReservation", false}, {"NumeroRessource", false}},
            {{"NumeroDemandeReservation", "TXiDemandeReservation", false, false},
             {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiRelationDemandeReservationSousFamille,
           {{"Ident", "NumeroDemandeReservation", "NumeroSousFamille"},
            {{"NumeroDemandeReservation,NumeroSousFamille", true}, {"NumeroSousFamille", false}},
            {{"NumeroDemandeReservation", "TXiDemandeReservation", false, false},
             {"NumeroSousFamille", "TXiSousFamille", false, false}}});
  Verifier(base->XiDemandeReservationHistoriqueCours,
           {{"Ident", "NumeroDemande", "DureeDemande", "NumeroTypologie", "NumeroMatiere", "Place"},
            {{"NumeroDemande", false}, {"NumeroMatiere", false}, {"NumeroTypologie", false}},
            {{"NumeroDemande", "TXiDemandeReservation", false, false},
             {"NumeroMatiere", "TXiMatiere", true, false},
             {"NumeroTypologie", "TXiTypologieCours", true, false}}});
  Verifier(base->XiRelationDemandeReservationHistoriqueCoursRessource,
           {{"Ident", "NumeroDemandeReservationHistoriqueCours", "NumeroRessource", "DomaineRessource"},
            {{"NumeroDemandeReservationHistoriqueCours", false}, {"NumeroRessource", false}},
            {{"NumeroDemandeReservationHistoriqueCours", "TXiDemandeReservationHistoriqueCours", false, false},
             {"NumeroRessource", "TXiRessource", false, false}}});
  EXPECT_EQ((Nouveau<TXiDemandeReservationHistoriqueCours, TypeDemandeReservationHistoriqueCours>(
                base->XiDemandeReservationHistoriqueCours)),
            TypeDemandeReservationHistoriqueCours{});
}

TEST_F(SchemaTables, StagesEtResponsables) {
  Verifier(base->XiActiviteEntreprise, {{"Ident", "Nom"}, {{"Nom", true}}, {}});
  Verifier(base->XiFonctionDansEntreprise, {{"Ident", "Nom"}, {{"Nom", true}}, {}});
  Verifier(base->XiAvantageEnNature, {{"Ident", "Libelle"}, {{"Libelle", true}}, {}});
  Verifier(base->XiEntreprise, {{"Ident", "Nom", "Adresse", "TelephoneFixe", "TelephonePortable", "Fax",
                                 "NumeroActiviteEntreprise", "APE", "Responsable", "Proprietaire"},
                                {{"Nom", false},
                                 {"NumeroActiviteEntreprise", false},
                                 {"Responsable.NumeroCivilite", false},
                                 {"Proprietaire", false},
                                 {"Responsable.NumeroFonction", false},
                                 {"Adresse.Ville", false},
                                 {"Adresse.NumeroPays", false},
                                 {"Adresse.NumeroProvince", false}},
                                {{"NumeroActiviteEntreprise", "TXiActiviteEntreprise", true, false},
                                 {"Responsable.NumeroCivilite", "TXiCivilite", true, false},
                                 {"Proprietaire", "TXiCopieUtilisateur", true, false},
                                 {"Responsable.NumeroFonction", "TXiFonctionDansEntreprise", true, false},
                                 {"Adresse.Ville", "TXiLieu", true, false},
                                 {"Adresse.NumeroPays", "TXiPays", true, false},
                                 {"Adresse.NumeroProvince", "TXiProvince", true, false}}});
  Verifier(base->XiMaitreDeStage, {{"Ident", "NumeroCivilite", "Nom", "Prenoms", "Email", "TelephoneFixe",
                                    "TelephonePortable", "Fax", "NumeroEntreprise", "NumeroFonction", "Proprietaire"},
                                   {{"Nom,Prenoms,NumeroEntreprise", true},
                                    {"NumeroCivilite", false},
                                    {"Proprietaire", false},
                                    {"NumeroEntreprise", false},
                                    {"NumeroFonction", false}},
                                   {{"NumeroCivilite", "TXiCivilite", true, false},
                                    {"Proprietaire", "TXiCopieUtilisateur", true, false},
                                    {"NumeroEntreprise", "TXiEntreprise", false, false},
                                    {"NumeroFonction", "TXiFonctionDansEntreprise", true, false}}});
  Verifier(base->XiStage, {{"Ident", "NumeroEtudiant", "NumeroEntreprise", "NumeroMaitreDeStage", "Sujet",
                            "NumeroEnseignantTuteur", "NumeroEnseignantResponsable", "RemunerationMensuelle", "Devise"},
                           {{"NumeroEtudiant,NumeroEntreprise,NumeroMaitreDeStage", true},
                            {"NumeroEntreprise", false},
                            {"NumeroMaitreDeStage", false},
                            {"NumeroEnseignantResponsable", false},
                            {"NumeroEnseignantTuteur", false}},
                           {{"NumeroEtudiant", "TXiEleve", false, false},
                            {"NumeroEntreprise", "TXiEntreprise", true, false},
                            {"NumeroMaitreDeStage", "TXiMaitreDeStage", true, false},
                            {"NumeroEnseignantResponsable", "TXiRessource", true, false},
                            {"NumeroEnseignantTuteur", "TXiRessource", true, false}}});
  Verifier(base->XiDatesDeStage, {{"Ident", "NumeroStage", "DateDebut", "DateFin"},
                                  {{"DateDebut", false}, {"NumeroStage", false}},
                                  {{"NumeroStage", "TXiStage", false, false}}});
  Verifier(
      base->XiRelationStageAvantageEnNature,
      {{"Ident", "NumeroStage", "NumeroAvantageEnNature"},
       {{"NumeroStage,NumeroAvantageEnNature", true}, {"NumeroAvantageEnNature", false}},
       {{"NumeroAvantageEnNature", "TXiAvantageEnNature", false, false}, {"NumeroStage", "TXiStage", false, false}}});
  Verifier(base->XiDocumentDeStage,
           {{"Ident", "NumeroStage", "NumeroFichierExterne", "PathOriginalSurClient"},
            {{"NumeroStage", false}, {"NumeroFichierExterne", false}},
            {{"NumeroFichierExterne", "TXiFichierExterne", false, false}, {"NumeroStage", "TXiStage", false, false}}});
  TypeEntreprise entreprise = Nouveau<TXiEntreprise, TypeEntreprise>(base->XiEntreprise);
  TypeEntreprise entrepriseAttendue;
  entrepriseAttendue.Proprietaire = copie;
  EXPECT_EQ(entreprise, entrepriseAttendue);
  EXPECT_EQ((Nouveau<TXiMaitreDeStage, TypeMaitreDeStage>(base->XiMaitreDeStage)).Proprietaire, copie);

  Verifier(base->XiLienParente, {{"Ident", "Libelle"}, {{"Libelle", true}}, {}});
  Verifier(base->XiProfession, {{"Ident", "Libelle"}, {{"Libelle", true}}, {}});
  Verifier(base->XiSituation, {{"Ident", "Libelle"}, {{"Libelle", true}}, {}});
  Verifier(base->XiResponsable, {{"Ident", "Nom", "Prenoms", "Adresse", "EMail", "NumeroSituation", "NumeroCivilite",
                                  "TelephoneFixe", "PortableModifie", "TelephonePortable", "TelephoneBureau",
                                  "SMSAutorise", "DestinataireEnvoiInfo", "NumeroProfession"},
                                 {{"Nom,Prenoms,Adresse.Adresse1,NumeroCivilite", true},
                                  {"Adresse.Ville", false},
                                  {"Adresse.NumeroPays", false},
                                  {"TelephonePortable.Indicatif", false},
                                  {"NumeroCivilite", false},
                                  {"NumeroProfession", false},
                                  {"Adresse.NumeroProvince", false},
                                  {"NumeroSituation", false}},
                                 {{"NumeroCivilite", "TXiCivilite", true, false},
                                  {"Adresse.Ville", "TXiLieu", true, false},
                                  {"Adresse.NumeroPays", "TXiPays", true, false},
                                  {"NumeroProfession", "TXiProfession", true, false},
                                  {"Adresse.NumeroProvince", "TXiProvince", true, false},
                                  {"NumeroSituation", "TXiSituation", true, false}}});
  Verifier(base->XiRelationEleveResponsable, {{"Ident", "NumeroEleve", "NumeroResponsable", "Niveau",
                                               "NumeroLienParente", "DestinataireBulletin", "DestinataireCourrier"},
                                              {{"NumeroEleve,NumeroResponsable", true},
                                               {"NumeroResponsable,NumeroEleve", false},
                                               {"NumeroEleve,Niveau", true},
                                               {"Niveau", false},
                                               {"NumeroLienParente", false}},
                                              {{"NumeroEleve", "TXiEleve", false, false},
                                               {"NumeroLienParente", "TXiLienParente", true, false},
                                               {"NumeroResponsable", "TXiResponsable", false, false}}});
  EXPECT_EQ((Nouveau<TXiResponsable, TypeResponsable>(base->XiResponsable)), TypeResponsable{});
}

TEST_F(SchemaTables, MessagesDocumentsEtImports) {
  Verifier(base->XiLettreEnvoyee,
           {{"Ident", "_GenreDestinataire", "NomDestinataire", "NumeroDestinataire", "_GenreCible", "NomCible",
             "NomClasseCible", "NumeroCible", "_Categorie", "DateEnvoi", "NumeroFichierExterne", "LibelleLettreType",
             "NumeroLettreType", "ProduitEnvoyeur", "NumeroEntete", "Media"},
            {{"NumeroLettreType", false},
             {"_GenreDestinataire,DateEnvoi", false},
             {"_GenreDestinataire,NumeroDestinataire", false},
             {"ProduitEnvoyeur,DateEnvoi", false},
             {"NumeroDestinataire,_GenreDestinataire", false},
             {"NumeroCible,_GenreCible", false},
             {"NumeroEntete", false},
             {"NumeroFichierExterne", false}},
            {{"NumeroEntete", "TXiEntete", true, false},
             {"NumeroFichierExterne", "TXiFichierExterne", true, false},
             {"NumeroLettreType", "TXiLettreType", true, false},
             {"NumeroDestinataire", "TXiRessource", true, false},
             {"NumeroCible", "TXiRessource", true, false}}});
  Verifier(base->XiMailType, {{"Ident", "_OrigineCreation", "_Categorie", "Libelle", "Objet", "Texte",
                               "ProduitsUtilisateurs", "_OptionsVisibilite"},
                              {{"_Categorie,Libelle", true}},
                              {}});
  Verifier(base->XiSMSEnvoye,
           {{"Ident", "PNSMID", "DateEnvoi", "_GenreCible", "NomCible", "NomClasseCible", "NumeroCible",
             "_GenreDestinataire", "NomDestinataire", "TelDestinataire", "NumeroDestinataire", "LibelleSMSType",
             "NumeroSMSType", "Texte", "CodeStatut", "Erreur", "Cout", "ProduitEnvoyeur", "EstExtrait"},
            {{"PNSMID", true},
             {"DateEnvoi", false},
             {"CodeStatut,Erreur", false},
             {"_GenreDestinataire,DateEnvoi", false},
             {"_GenreDestinataire,NumeroDestinataire", false},
             {"ProduitEnvoyeur,DateEnvoi", false},
             {"NumeroDestinataire,_GenreDestinataire", false},
             {"NumeroCible,_GenreCible", false},
             {"NumeroSMSType", false}},
            {{"NumeroSMSType", "TXiSMSType", true, false}}});
  Verifier(base->XiDocumentJoint, {{"Ident", "NumeroRessource", "NumeroFichierExterne", "PathOriginalSurClient"},
                                   {{"NumeroRessource", false}, {"NumeroFichierExterne", false}},
                                   {{"NumeroFichierExterne", "TXiFichierExterne", false, false},
                                    {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiRelationDocumentJoint,
           {{"Ident", "NumeroProgrammeContenu", "NumeroDocumentJoint"},
            {{"NumeroDocumentJoint,NumeroProgrammeContenu", true}, {"NumeroProgrammeContenu", false}},
            {{"NumeroDocumentJoint", "TXiDocumentJoint", false, false},
             {"NumeroProgrammeContenu", "TXiProgrammeContenu", false, false}}});
  Verifier(base->XiFormatImpression,
           {{"Ident", "NomDuFormat", "GenreFormat", "NumeroFichierExterne", "DateModification"},
            {{"GenreFormat,NomDuFormat", true},
             {"GenreFormat,!DateModification,NomDuFormat", true},
             {"NumeroFichierExterne", false}},
            {{"NumeroFichierExterne", "TXiFichierExterne", false, false}}});
  Verifier(base->XiModificationTraduction, {{"Ident", "ValeurDefaut", "ValeurModifiee"}, {{"ValeurDefaut", true}}, {}});
  Verifier(base->XiRapportDImport,
           {{"Ident", "Libelle", "Date", "Createur", "NumeroFichierExterne", "ProduitsUtilisateurs"},
            {{"Libelle,Date", false}, {"NumeroFichierExterne", false}},
            {{"NumeroFichierExterne", "TXiFichierExterne", true, false}}});
  Verifier(base->XiSourceImportAuto, {{"Ident", "TypeDonnees", "DateDImport", "SansErreur", "LignesOK", "CauseErreur",
                                       "CheminFichier", "NomFichier", "DateModifFichier", "ProduitsUtilisateurs"},
                                      {{"TypeDonnees,SansErreur,!DateDImport", true}},
                                      {}});
  EXPECT_EQ((Nouveau<TXiLettreEnvoyee, TypeLettreEnvoyeeCP>(base->XiLettreEnvoyee)), TypeLettreEnvoyeeCP{});
  EXPECT_EQ((Nouveau<TXiSMSEnvoye, TypeSMSEnvoyeCP>(base->XiSMSEnvoye)), TypeSMSEnvoyeCP{});
  EXPECT_EQ((Nouveau<TXiSourceImportAuto, TypeSourceImportAuto>(base->XiSourceImportAuto)), TypeSourceImportAuto{});
}

TEST_F(SchemaTables, EtablissementsPanneauxEtPublication) {
  Verifier(base->XiGenreEtablissement, {{"Ident", "Libelle"}, {{"Libelle", true}}, {}});
  Verifier(
      base->XiEtablissement,
      {{"Ident", "Nom", "RangEtablissement", "Adresse", "NumeroGenreEtablissement", "NumeroRNE", "CP", "Ville",
        "TelSecretariat", "Fax", "Sensible", "OrigineConstruction", "CheminExportationTaviron", "NumeroHebergement"},
       {{"RangEtablissement", false}, {"NumeroRNE", true}, {"NumeroGenreEtablissement", false}},
       {{"NumeroGenreEtablissement", "TXiGenreEtablissement", true, false}}});
  Verifier(base->XiPanneauLumineux,
           {{"Ident", "Nom", "NombreHeureAffiche", "IntervalleDefilement", "NaturedesCours", "Proprietaire",
             "NomEtablissement", "NomPage", "Theme", "JeuxPolice", "CoefPolice", "MemoAffiche", "EstPublie"},
            {{"Nom", true}, {"Proprietaire", false}},
            {{"Proprietaire", "TXiCopieUtilisateur", true, false}}});
  Verifier(base->XiInfoAfficheePanneauLumineux,
           {{"Ident", "NumeroPanneauLumineux", "GenreAffiche", "OrdreNiveau1", "OrdreNiveau2", "Visible"},
            {{"NumeroPanneauLumineux,GenreAffiche", true}, {"NumeroPanneauLumineux,OrdreNiveau1,OrdreNiveau2", true}},
            {{"NumeroPanneauLumineux", "TXiPanneauLumineux", false, false}}});
  Verifier(base->XiRelationPanneauLumineuxRessource,
           {{"Ident", "NumeroRessource", "NumeroPanneauLumineux"},
            {{"NumeroPanneauLumineux,NumeroRessource", true}, {"NumeroRessource", false}},
            {{"NumeroPanneauLumineux", "TXiPanneauLumineux", false, false},
             {"NumeroRessource", "TXiRessource", false, false}}});
  Verifier(base->XiPublicationSurInternet,
           {{"Ident", "IdentPere", "Nom", "TypeVariable", "Indice", "Valeur", "ValeurParDefaut", "Publie", "Modifie"},
            {{"IdentPere,Nom,Indice", true}},
            {{"IdentPere", "TXiPublicationSurInternet", true, true}}});
  const auto panneau = Nouveau<TXiPanneauLumineux, TypePanneauLumineux>(base->XiPanneauLumineux);
  EXPECT_EQ(panneau.Proprietaire, copie);
  EXPECT_EQ(panneau.NombreHeureAffiche, 3 * base->ParametresTemps->PlacesParHeure());
  EXPECT_EQ((Nouveau<TXiPublicationSurInternet, TypePublicationSurInternet>(base->XiPublicationSurInternet)),
            TypePublicationSurInternet{});
  EXPECT_EQ(
      (Nouveau<TXiInfoAfficheePanneauLumineux, TypeInfoAfficheePanneauLumineux>(base->XiInfoAfficheePanneauLumineux)),
      TypeInfoAfficheePanneauLumineux{});
}

}  // namespace
}  // namespace korvo::tests
