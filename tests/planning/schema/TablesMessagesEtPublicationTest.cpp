// Sent letters, mail templates and sent SMS; attached documents, print formats and translation changes; import
// reports and automatic-import runs; establishments and display panels; the web publication tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/schema/CheminRelatif.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_MailType.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

class TablesMessagesEtPublication : public ::testing::Test {
 protected:
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) {
    TypeRessource r;
    base->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    return base->XiRessource->CreerArticle(r);
  }
  uint32_t Fichier(const std::string& AChemin) {
    TypeFichierExterne f;
    f.CheminRelatif = AChemin;
    return base->XiFichierExterne->CreerArticle(f);
  }
  uint32_t Responsable(const std::string& ANom) {
    TypeResponsable r;
    r.Nom = ANom;
    return base->XiResponsable->CreerArticle(r);
  }
  uint32_t Entree(uint32_t APere, const std::string& ANom, TypeHttpVariable AType, uint32_t AIndice = 0,
                  const std::string& AValeur = "") {
    TypePublicationSurInternet e;
    e.IdentPere = APere;
    e.Nom = ANom;
    e.TypeVariable = AType;
    e.Indice = AIndice;
    e.Valeur = e.ValeurParDefaut = AValeur;
    return base->XiPublicationSurInternet->CreerArticle(e);
  }
  uint32_t Ident(uint32_t ANumero) { return base->XiPublicationSurInternet->IdentDeNumero(ANumero); }
  TBaseZKEssai base;
};

TEST_F(TablesMessagesEtPublication, TextesDesMessages) {
  struct Cas {
    TypeMediaLettreEnvoyee Medias;
    bool Papier, Courriel;
    std::string Attendu;
  };
  const TypeMediaLettreEnvoyee lesDeux = MediaLettreEnvoyee({MLE_Lettre, MLE_Courriel});
  const Cas cas[] = {{lesDeux, true, true, "Courrier et e-mail"},
                     {MediaLettreEnvoyee({MLE_Courriel}), true, true, "e-mail"},
                     {lesDeux, false, true, "e-mail"},
                     {lesDeux, true, false, "Courrier"},
                     {MediaLettreEnvoyee({MLE_Lettre}), false, true, ""},
                     {0, true, true, ""}};
  for (const Cas& c : cas) EXPECT_EQ(LibelleMediaLettreEnvoyee(c.Medias, c.Papier, c.Courriel), c.Attendu);
  EXPECT_EQ(LibelleCategorieModeleMail(0), "Fiche Cours");
  EXPECT_EQ(LibelleCategorieModeleMail(3), "Annulation de cours");
  EXPECT_EQ(LibelleCategorieModeleMail(4), "");
  EXPECT_EQ(LibelleCategorieModeleMail(-1), "");
  EXPECT_EQ(CategorieModeleMailVersEntier(CMM_Divers), 2);
  EXPECT_THROW(CategorieModeleMailVersEntier(static_cast<TypeCategorieModeleMail>(4)), ERangeError);
  EXPECT_EQ(TXiLettreEnvoyeeCP::NomFichierExterne("lettre 3.pdf"), "lettre 3.pdf");
}

TEST_F(TablesMessagesEtPublication, LettresModelesEtSMS) {
  // A letter to a guardian holds the guardian; an SMS does not.
  const uint32_t parent = Responsable("Martin");
  const uint32_t autre = Responsable("Petit");
  TypeLettreEnvoyeeCP lettre;
  lettre._GenreDestinataire = GenreIndividuVersEntier(GI_Parent);
  lettre.NumeroDestinataire = parent;
  const uint32_t l = base->XiLettreEnvoyee->CreerArticle(lettre);  // no document, template nor letterhead: accepted
  EXPECT_EQ(base->XiLettreEnvoyee->ChercherParDestinataire(parent, GI_Parent), std::vector<uint32_t>{l});
  EXPECT_TRUE(base->XiLettreEnvoyee->ChercherParDestinataire(parent, GI_Etudiant).empty());
  EXPECT_EQ(TXiLettreEnvoyee::GenreDestinataire(lettre), GI_Parent);
  EXPECT_THROW(base->XiLettreEnvoyee->ChercherParCible(parent, static_cast<TypeGenreIndividu>(6)), ERangeError);
  lettre.NumeroDestinataire = 99;
  EXPECT_THROW(base->XiLettreEnvoyee->CreerArticle(lettre), EExceptionReferencementInvalide);
  lettre.NumeroDestinataire = 0;
  lettre._GenreCible = GenreIndividuVersEntier(GI_Parent);
  lettre.NumeroCible = autre;
  EXPECT_NE(base->XiLettreEnvoyee->CreerArticle(lettre), 0u);
  EXPECT_THROW(base->XiResponsable->Supprimer(parent), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiResponsable->Supprimer(autre), EExceptionReferencementArticleSurSuppression);

  auto& sms = *base->XiSMSEnvoye;
  TypeSMSEnvoyeCP s;
  s.PNSMID = "A1";
  s._GenreDestinataire = GenreIndividuVersEntier(GI_Parent);
  s.NumeroDestinataire = parent;
  const uint32_t s1 = sms.CreerArticle(s);
  EXPECT_THROW(sms.CreerArticle(s), EExceptionCreationImpossible);  // the gateway's identifier is unique
  s.PNSMID = "A2";
  s.NumeroDestinataire = 99;  // no reference: kept as sent
  const uint32_t s2 = sms.CreerArticle(s);
  EXPECT_EQ(sms.ChercherParDestinataire(parent, GI_Parent), std::vector<uint32_t>{s1});
  EXPECT_EQ(sms.ChercherParDestinataire(99, GenreIndividuVersEntier(GI_Parent)), std::vector<uint32_t>{s2});
  EXPECT_THROW(sms.ChercherParDestinataire(1, static_cast<TypeGenreIndividu>(9)), ERangeError);
  base->XiLettreEnvoyee->Supprimer(l);
  EXPECT_TRUE(base->XiResponsable->Supprimer(parent));  // the SMS does not hold it

  auto& mails = *base->XiMailType;
  TypeMailTypeCP m;
  m.Libelle = "Rappel";
  m._Categorie = CMM_Divers;
  EXPECT_NE(mails.CreerArticle(m), 0u);
  EXPECT_THROW(mails.CreerArticle(m), EExceptionCreationImpossible);
  m._Categorie = CMM_Annulation;
  EXPECT_NE(mails.CreerArticle(m), 0u);
}

TEST_F(TablesMessagesEtPublication, DocumentsFormatsEtTraductions) {
  const uint32_t classe = Ressource(Classe, "3A");
  const uint32_t fichier = Fichier("a");
  base->XiRessource->SetDernierIdent(40);
  const uint32_t salle = Ressource(Salle, "B12");
  auto& documents = *base->XiDocumentJoint;
  EXPECT_EQ(documents.CheminRelatifRessource(salle, "plan.pdf"), "41\\plan.pdf");
  EXPECT_THROW(documents.CheminRelatifRessource(salle, "..\\plan.pdf"), EExceptionNomFichierInvalide);
  EXPECT_THROW(documents.CheminRelatifRessource(salle + 1, "plan.pdf"), EExceptionArticleInexistant);
  const uint32_t doc = documents.CreerArticle({0, classe, fichier, "C:\\plan.pdf"});
  EXPECT_THROW(documents.CreerArticle({0, classe, 0, ""}), EExceptionReferencementInvalide);

  const uint32_t programme = base->XiProgramme->CreerArticle(TypeProgramme{0, "Maths", classe});
  const uint32_t c1 = base->XiProgrammeContenu->CreerArticle(TypeProgrammeContenu{0, programme, "Suites", "", 2, 1});
  const uint32_t c2 = base->XiProgrammeContenu->CreerArticle(TypeProgrammeContenu{0, programme, "Limites", "", 2, 2});
  auto& liens = *base->XiRelationDocumentJoint;
  EXPECT_NE(liens.CreerArticle({0, c1, doc}), 0u);
  EXPECT_NE(liens.CreerArticle({0, c2, doc}), 0u);
  EXPECT_THROW(liens.CreerArticle({0, c1, doc}), EExceptionCreationImpossible);
  EXPECT_THROW(documents.Supprimer(doc), EExceptionReferencementArticleSurSuppression);

  // Print formats: a name once per kind; index 2 runs from the latest change.
  auto& formats = *base->XiFormatImpression;
  const uint32_t vieux = formats.CreerArticle({0, "Liste", GFI_Modele, fichier, TDateTime(45000)});
  const uint32_t recent = formats.CreerArticle({0, "Trombi", GFI_Modele, fichier, TDateTime(45100)});
  EXPECT_NE(formats.CreerArticle({0, "Liste", GFI_FormatPerso, fichier, TDateTime(45000)}), 0u);
  EXPECT_THROW(formats.CreerArticle({0, "Liste", GFI_Modele, fichier, TDateTime(45200)}), EExceptionCreationImpossible);
  TypeFormatImpression cle;
  cle.GenreFormat = GFI_Modele;
  EXPECT_EQ(formats.IndexGenreDateNom->ChercherNumeros(cle, 1).Items(), (std::vector<uint32_t>{recent, vieux}));
  EXPECT_EQ(TXiFormatImpression::NomFichierFormat("a.mimp", false), "a.mimp.mimp");
  EXPECT_EQ(TXiFormatImpression::NomFichierFormat("a", false), "a.mimp");
  EXPECT_EQ(TXiFormatImpression::NomFichierFormat("a", true), "a");

  auto& traductions = *base->XiModificationTraduction;
  const uint32_t t = traductions.CreerArticle({0, "Classe", "Section"});
  EXPECT_THROW(traductions.CreerArticle({0, "Classe", "Groupe"}), EExceptionCreationImpossible);
  EXPECT_EQ(traductions.ChercherParValeurDefaut("Classe"), t);
  EXPECT_EQ(traductions.ChercherParValeurDefaut("Salle"), 0u);
}

TEST_F(TablesMessagesEtPublication, RapportsEtImportsAutomatiques) {
  EXPECT_EQ(TXiRapportDImport::NomFichierRapport(""), ".xml");
  EXPECT_EQ(TXiRapportDImport::NomFichierRapport("Import 3"), "Import 3.xml");
  const uint32_t fichier = Fichier("r.xml");
  auto& rapports = *base->XiRapportDImport;
  EXPECT_NE(rapports.CreerArticle({0, "Import", TDateTime(45000), 3, 0, 0}), 0u);  // without document
  EXPECT_NE(rapports.CreerArticle({0, "Import", TDateTime(45000), 3, fichier, 0}), 0u);
  EXPECT_THROW(base->XiFichierExterne->Supprimer(fichier), EExceptionReferencementArticleSurSuppression);

  auto& sources = *base->XiSourceImportAuto;
  auto run = [&](const std::string& AType, double ADate, bool ASansErreur) {
    TypeSourceImportAuto s;
    s.TypeDonnees = AType;
    s.DateDImport = TDateTime(ADate);
    s.SansErreur = ASansErreur;
    return sources.CreerArticle(s);
  };
  run("Cours", 45000, true);
  const uint32_t dernier = run("Cours", 45010, true);
  run("Cours", 45020, false);
  run("Eleves", 45020, false);
  EXPECT_EQ(sources.ChercherDerniereImportReussie("Cours"), dernier);
  EXPECT_EQ(sources.ChercherDerniereImportReussie("Eleves"), 0u);
  EXPECT_EQ(sources.ChercherDerniereImportReussie("Salles"), 0u);
  EXPECT_THROW(run("Cours", 45010, true), EExceptionCreationImpossible);
}

TEST_F(TablesMessagesEtPublication, EtablissementsEtPanneaux) {
  auto& genres = *base->XiGenreEtablissement;
  auto& etablissements = *base->XiEtablissement;
  const uint32_t lycee = genres.CreerArticle({0, "Lycée"});
  const uint32_t cfa = genres.CreerArticle({0, "CFA"});
  TypeEtablissement e;
  e.Ident = 5;
  e.Sensible = true;
  etablissements.InitialiserArticle(e);
  TypeEtablissement attendu;
  attendu.Nom = TXiEtablissement::NomParDefaut();
  EXPECT_EQ(e, attendu);
  EXPECT_FALSE(TXiEtablissement::NomParDefaut().empty());
  e.NumeroRNE = "0750001A";
  e.NumeroGenreEtablissement = lycee;
  const uint32_t principal = etablissements.CreerArticle(e);
  e.RangEtablissement = 1;
  EXPECT_THROW(etablissements.CreerArticle(e), EExceptionCreationImpossible);  // same national number
  e.NumeroRNE = "0750002B";
  const uint32_t annexe = etablissements.CreerArticle(e);
  EXPECT_EQ(etablissements.ChercherParNumeroGenreEtablissement(lycee), (std::vector<uint32_t>{principal, annexe}));
  etablissements.NumeroEtablissementPrincipal = principal;
  EXPECT_FALSE(etablissements.EstSupprimable(principal));
  EXPECT_TRUE(etablissements.EstSupprimable(annexe));
  EXPECT_FALSE(genres.EstSupprimable(lycee));
  EXPECT_TRUE(genres.EstSupprimable(cfa));
  EXPECT_THROW(genres.Supprimer(lycee), EExceptionReferencementArticleSurSuppression);
  etablissements.Vider();
  EXPECT_EQ(etablissements.NumeroEtablissementPrincipal, 0u);
  std::string texte = "x";
  LibelleRangEtablissement(2, texte);
  EXPECT_EQ(texte, "x");
  LibelleRangEtablissement(1, texte);
  EXPECT_EQ(texte, "Secondaire");
  LibelleOrigineConstruction(OC_NouvelleBase, texte);
  EXPECT_EQ(texte, "NouvelleBase");
  LibelleOrigineConstruction(7, texte);
  EXPECT_EQ(texte, "NouvelleBase");

  // A new panel with 4 places per hour shows 12 places ahead; owned by the connected user's copy.
  base->ParametresTemps->AppliquerParametresInitiaux(TDateTime(45537), JoursLundiASamedi, 4, 10);
  base.Utilisateur->NumeroUtilisateur = 7;
  const uint32_t copie = base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 7, "Martin", "", 0});
  TypePanneauLumineux p;
  base->XiPanneauLumineux->InitialiserArticle(p);
  EXPECT_EQ(p.NombreHeureAffiche, 12);
  EXPECT_EQ(p.IntervalleDefilement, 120);
  EXPECT_EQ(p.NaturedesCours, 1u << nc_Cours);
  EXPECT_EQ(p.Proprietaire, copie);
  EXPECT_EQ(p.NomPage, "<<Date>> <<Heure>>");
  EXPECT_EQ(p.Theme, Souris);
  EXPECT_EQ(p.JeuxPolice, jcp_TexteClairFondFonce);
  EXPECT_EQ(p.CoefPolice, 100);
  EXPECT_TRUE(p.EstPublie);
  EXPECT_FALSE(p.MemoAffiche);
  p.Nom = "Hall";
  const uint32_t hall = base->XiPanneauLumineux->CreerArticle(p);
  EXPECT_THROW(base->XiPanneauLumineux->CreerArticle(p), EExceptionCreationImpossible);

  auto& infos = *base->XiInfoAfficheePanneauLumineux;
  const uint32_t i1 = infos.CreerArticle({0, hall, gap_Salle, 1, 2, true});
  const uint32_t i2 = infos.CreerArticle({0, hall, gap_Matiere, 1, 1, true});
  const uint32_t i3 = infos.CreerArticle({0, hall, gap_Site, 0, 5, true});
  EXPECT_THROW(infos.CreerArticle({0, hall, gap_Salle, 3, 3, true}), EExceptionCreationImpossible);
  EXPECT_THROW(infos.CreerArticle({0, hall, gap_Type, 1, 1, true}), EExceptionCreationImpossible);
  EXPECT_EQ(infos.ChercherNumero(hall, gap_Matiere), i2);
  EXPECT_EQ(infos.ChercherNumero(hall, gap_Type), 0u);
  EXPECT_EQ(infos.ChercherParNumeroPanneauLumineux(hall), (std::vector<uint32_t>{i3, i2, i1}));
  EXPECT_EQ(infos.ChercherParPanneauEtOrdreNiveau1(hall, 1), (std::vector<uint32_t>{i2, i1}));

  const uint32_t salle = Ressource(Salle, "B12");
  auto& ressources = *base->XiRelationPanneauLumineuxRessource;
  const uint32_t r = ressources.CreerArticle({0, salle, hall});
  EXPECT_THROW(ressources.CreerArticle({0, salle, hall}), EExceptionCreationImpossible);
  EXPECT_EQ(ressources.ChercherNumero(hall, salle), r);
  EXPECT_EQ(ressources.ChercherParNumeroPanneauLumineux(hall), std::vector<uint32_t>{r});
  EXPECT_THROW(base->XiPanneauLumineux->Supprimer(hall), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesMessagesEtPublication, ArbreDePublication) {
  auto& web = *base->XiPublicationSurInternet;
  const uint32_t ens = Entree(0, "Espace", TypeHttpCategorie, HttpEspace_Enseignants);
  const uint32_t etu = Entree(0, "Espace", TypeHttpCategorie, HttpEspace_Etudiants);
  const uint32_t inv = Entree(0, "Espace", TypeHttpCategorie, HttpEspace_Invites);
  Entree(Ident(ens), "LongueurMotDePasse", TypeHttpCardinal, 0, "8");
  const uint32_t identification = Entree(Ident(etu), "AvecIdentification", TypeHttpBoolean, 0, "TRUE");
  Entree(Ident(inv), "AvecIdentification", TypeHttpBoolean, 0, "true");
  const uint32_t couleur = Entree(Ident(ens), "Entete.CouleurFond", TypeHttpColor, 0, "#FF8000");
  Entree(Ident(ens), "Semaines", TypeHttpDomaine, 0, "0110");
  Entree(Ident(ens), "Jours", TypeHttpEnsemble, 0, "[1..3,7]");
  // A root is accepted; one name per parent and index; a child holds its parent.
  EXPECT_THROW(Entree(0, "Espace", TypeHttpCategorie, HttpEspace_Invites), EExceptionCreationImpossible);
  EXPECT_THROW(Entree(999, "Orphelin", TypeHttpCategorie), EExceptionReferencementInvalide);
  EXPECT_THROW(web.Supprimer(ens), EExceptionReferencementArticleSurSuppression);

  const uint32_t racine = Ident(ens);
  EXPECT_EQ(web.Chercher(racine, "Absent", 0), 0u);
  EXPECT_EQ(web.GetIdent(racine, "Absent", 0), 0u);
  EXPECT_EQ(web.GetValeur(TypeHttpCardinal, racine, "Absent", 0), "");
  EXPECT_EQ(web.GetCardinal(racine, "Absent", 0), 0u);
  EXPECT_FALSE(web.GetBooleen(racine, "Absent", 0));
  EXPECT_EQ(web.GetDomaine(racine, "Absent", 0), TypeDomaine());
  EXPECT_EQ(web.GetEnsemble(racine, "Absent", 0), TypeEnsemble1a80());
  // By identifier alone; a leaf is no inner node; a value of another kind reads as the empty value.
  EXPECT_EQ(web.Chercher(Ident(couleur), "", 0), couleur);
  EXPECT_EQ(web.GetIdent(racine, "Entete.CouleurFond", 0), 0u);
  EXPECT_EQ(web.GetIdent(0, "Espace", HttpEspace_Enseignants), racine);
  EXPECT_EQ(web.GetValeur(TypeHttpColor, racine, "Entete.CouleurFond", 0), "#FF8000");
  EXPECT_EQ(web.GetValeur(TypeHttpString, racine, "Entete.CouleurFond", 0), "");
  EXPECT_EQ(web.GetCardinal(Ident(etu), "AvecIdentification", 0), 0u);
  EXPECT_EQ(web.GetLongueurMotDePasse(), 8u);
  TypeDomaine semaines;
  semaines.AjouterSemaine(2);
  semaines.AjouterSemaine(3);
  EXPECT_EQ(web.GetDomaine(racine, "Semaines", 0), semaines);
  TypeEnsemble1a80 jours;
  for (int32_t j : {1, 2, 3, 7}) jours.Ajouter(j);
  EXPECT_EQ(web.GetEnsemble(racine, "Jours", 0), jours);

  // Spaces with identification: fixed, or the students' setting; never the guests'.
  EXPECT_TRUE(web.EspaceAvecIdentification(HttpEspace_Enseignants));
  EXPECT_TRUE(web.EspaceAvecIdentification(HttpEspace_Appariteur));
  EXPECT_TRUE(web.EspaceAvecIdentification(HttpEspace_Etudiants));
  EXPECT_FALSE(web.EspaceAvecIdentification(HttpMobile_Etudiants));  // no root
  EXPECT_FALSE(web.EspaceAvecIdentification(HttpEspace_Invites));
  TypePublicationSurInternet modifiee = *web.Contenu(identification);
  modifiee.Valeur = "false";
  web.ModifierArticle(identification, modifiee);
  EXPECT_FALSE(web.EspaceAvecIdentification(HttpEspace_Etudiants));

  struct Onglet {
    TypeHttpRessourceInternet Ressource;
    int32_t Attendu;  // the tab's number
  };
  for (const Onglet o : {Onglet{RessourceInternetDiplomes, 3}, Onglet{RessourceInternetEtudiants, 4},
                         Onglet{RessourceInternetSalles, 5}, Onglet{RessourceInternetMatiere, 21},
                         Onglet{RessourceInternetEnseignants, 2}, Onglet{RessourceInternetGroupe, 2}})
    EXPECT_EQ(int32_t{TXiPublicationSurInternet::OngletDeRessourceInternet(o.Ressource)}, o.Attendu)
        << int(o.Ressource);
}

TEST_F(TablesMessagesEtPublication, EnfantsDeLArbre) {
  auto& web = *base->XiPublicationSurInternet;
  const uint32_t vesk = Entree(0, "Espace", TypeHttpCategorie, HttpEspace_Vesk);
  const uint32_t o3 = Entree(Ident(vesk), "Onglet", TypeHttpCategorie, 3);
  const uint32_t o2 = Entree(Ident(vesk), "Onglet", TypeHttpCategorie, 2);
  const uint32_t theme = Entree(Ident(vesk), "Theme", TypeHttpCardinal, 0, "4");
  const uint32_t a2 = Entree(Ident(o2), "Affichage", TypeHttpCategorie, 1);
  const uint32_t b2 = Entree(Ident(o2), "Onglet", TypeHttpCategorie, 9);
  const uint32_t reservation = Entree(Ident(o2), "ReservationDeSalle", TypeHttpCategorie);
  Entree(Ident(o2), "AutoriserCreationCours", TypeHttpBoolean, 0, "1");
  Entree(Ident(reservation), "AutoriserSaisieInvalide", TypeHttpBoolean, 0, "true");
  const uint32_t racineResa = Entree(Ident(vesk), "ReservationDeSalle", TypeHttpCategorie);
  Entree(Ident(racineResa), "AutoriserJourFerieInvalide", TypeHttpBoolean, 0, "true");

  EXPECT_EQ(web.GetEnfants(vesk).size(), 4u);
  EXPECT_TRUE(web.GetEnfants(999).empty());
  // Name order, then index; with the grandchildren of the same name right after each child.
  EXPECT_EQ(web.GetNumerosEnfants(Ident(vesk), "Onglet", 0, false), (std::vector<uint32_t>{o2, o3}));
  EXPECT_EQ(web.GetNumerosEnfants(Ident(vesk), "Onglet", 3, false), std::vector<uint32_t>{o3});
  EXPECT_EQ(web.GetNumerosEnfants(Ident(vesk), "Onglet", 0, true), (std::vector<uint32_t>{o2, b2, o3}));
  EXPECT_EQ(web.GetNumerosEnfants(Ident(vesk), "", 0, false), (std::vector<uint32_t>{o2, o3, racineResa, theme}));
  EXPECT_EQ(web.GetNumerosEnfants(Ident(vesk), "Theme", 0, true), std::vector<uint32_t>{theme});
  (void)a2;

  // The timetable spaces keep their settings under the tab of the resource kind.
  EXPECT_EQ(web.GetIdentParametresEspace(HttpEspace_Vesk, RessourceInternetEnseignants), Ident(o2));
  EXPECT_EQ(web.GetIdentParametresEspace(HttpEspace_Vesk, RessourceInternetDiplomes), Ident(o3));
  EXPECT_TRUE(web.AutoriserCreationCours(HttpEspace_Vesk));
  EXPECT_FALSE(web.AutoriserSuppressionCours(HttpEspace_Vesk));
  EXPECT_TRUE(web.AutoriserSaisieInvalide(HttpEspace_Vesk));
  EXPECT_TRUE(web.AutoriserJourFerieInvalide(HttpEspace_Vesk));
  EXPECT_FALSE(web.AutoriserJourFerieInvalide(HttpEspace_Enseignants));
}

}  // namespace
}  // namespace korvo::tests
