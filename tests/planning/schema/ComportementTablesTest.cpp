// What the planning tables do with their articles: references checked on create, change and delete, unique keys,
// the lookups, the default rows, the protected articles, the memo formats and the rollback of a transaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "TransactionsEssai.h"
#include "planning/schema/TableCP_LettreType.h"
#include "planning/schema/TableCP_SMSType.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_Site.h"
#include "serialisation/InfoChamp.h"
#include "tables/ExceptionsClientServeur.h"
#include "tables/XiClientServeur.h"

namespace korvo::tests {
namespace {

// A table built the way the planning tables are, with an index newest first.
struct TypeEvenementEssai {
  uint32_t Ident = 0;
  TDateTime Date;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeEvenementEssai, (), (Ident, Date, Libelle))

class TXiEvenementEssai : public TXiClientServeur<TypeEvenementEssai> {
  KORVO_CLASSE(TXiEvenementEssai, TXiClientServeur<TypeEvenementEssai>)
 public:
  void ApresConstruction() override {
    TXiClientServeur<TypeEvenementEssai>::ApresConstruction();
    IndexDate = dynamic_cast<TIndexComparaison<TypeEvenementEssai>*>(CreerIndex({"!Date"}, false));
  }
  TIndexComparaison<TypeEvenementEssai>* IndexDate = nullptr;
};

TypeEleve Eleve(const std::string& nom, const std::string& prenom, TDateTime naissance) {
  TypeEleve e;
  e.Nom = nom;
  e.Prenom = prenom;
  e.InfoNaissance.Date = naissance;
  return e;
}

TEST(ComportementTables, ReferencesVerifieesALaCreationALaModificationEtALaSuppression) {
  TBaseZKEssai base;
  const uint32_t mme = base->XiCivilite->CreerArticle(TypeCivilite{0, "Mme"});
  const uint32_t france = base->XiPays->CreerArticle(TypePays{0, "FR", "France", "Française"});
  TypeEleve eleve = Eleve("Durand", "Léa", EncoderDate(2008, 3, 14));
  eleve.NumeroCivilite = mme + 40;
  EXPECT_THROW(base->XiEleve->CreerArticle(eleve), EExceptionReferencementInvalide);
  eleve.NumeroCivilite = mme;
  eleve.InfoNaissance.Nationalite = france;
  const uint32_t lea = base->XiEleve->CreerArticle(eleve);
  EXPECT_EQ(base->XiEleve->TrouverParNomPrenomEtDate("Durand", "Léa", EncoderDate(2008, 3, 14)), lea);

  // A referenced label can be neither deleted nor offered for deletion.
  EXPECT_FALSE(base->XiCivilite->EstSupprimable(mme));
  EXPECT_THROW(base->XiCivilite->Supprimer(mme), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiPays->Supprimer(france), EExceptionReferencementArticleSurSuppression);
  try {
    base->XiCivilite->Supprimer(mme);
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_NE(std::string(e.what()).find("Tentative de suppression d'un article référencé"), std::string::npos);
  }
  // A change to an invalid reference is refused; the identifier cannot change.
  TypeEleve modifie;
  base->XiEleve->LireArticleExistant(lea, modifie);
  modifie.Adresse.NumeroPays = 77;
  EXPECT_THROW(base->XiEleve->ModifierArticle(lea, modifie), EExceptionReferencementInvalide);
  modifie.Adresse.NumeroPays = 0;
  modifie.Ident += 1;
  EXPECT_THROW(base->XiEleve->ModifierArticle(lea, modifie), EExceptionModificationIdent);
  modifie.Ident -= 1;
  modifie.NumeroCivilite = 0;
  base->XiEleve->ModifierArticle(lea, modifie);
  EXPECT_TRUE(base->XiCivilite->EstSupprimable(mme));
  base->XiCivilite->Supprimer(mme);
  TypeCivilite lue;
  EXPECT_FALSE(base->XiCivilite->LireArticle(mme, lue));
  EXPECT_THROW(base->XiCivilite->LireArticleExistant(mme, lue), EExceptionArticleInexistant);
  // A student's absences hold him: 0 is not allowed there.
  TypeAbsenceEleve absence;
  EXPECT_THROW(base->XiAbsenceEleve->CreerArticle(absence), EExceptionReferencementInvalide);
  absence.NumeroEleve = lea;
  absence.SemaineDebut = absence.SemaineFin = 3;
  const uint32_t a = base->XiAbsenceEleve->CreerArticle(absence);
  EXPECT_EQ(base->XiAbsenceEleve->ChercherParEleve(lea), std::vector<uint32_t>{a});
  EXPECT_THROW(base->XiEleve->Supprimer(lea), EExceptionReferencementArticleSurSuppression);
}

TEST(ComportementTables, UneCleUniqueEnDoubleEstRefuseeEtRendSonIdentifiant) {
  TBaseZKEssai base;
  const uint32_t m = base->XiCivilite->CreerArticle(TypeCivilite{0, "M."});
  const uint32_t identM = base->XiCivilite->IdentDeNumero(m);
  EXPECT_THROW(base->XiCivilite->CreerArticle(TypeCivilite{0, "M."}), EExceptionCreationImpossible);
  const uint32_t mme = base->XiCivilite->CreerArticle(TypeCivilite{0, "Mme"});
  EXPECT_EQ(base->XiCivilite->IdentDeNumero(mme), identM + 1);
  EXPECT_EQ(base->XiCivilite->ChercherParNom("Mme"), mme);
  EXPECT_EQ(base->XiCivilite->GetNom(m), "M.");
  EXPECT_EQ(base->XiCivilite->GetNom(999), "");

  // Two students differ by their birth date alone.
  base->XiEleve->CreerArticle(Eleve("Martin", "Paul", EncoderDate(2007, 1, 2)));
  base->XiEleve->CreerArticle(Eleve("Martin", "Paul", EncoderDate(2008, 1, 2)));
  EXPECT_THROW(base->XiEleve->CreerArticle(Eleve("Martin", "Paul", EncoderDate(2008, 1, 2))),
               EExceptionCreationImpossible);
  EXPECT_EQ(base->XiEleve->ChercherParNomEtPrenom("Martin", "Paul").size(), 2u);
  EXPECT_EQ(base->XiEleve->ChercherParNom("Martin").size(), 2u);
  EXPECT_TRUE(base->XiEleve->ChercherParNom("Dupont").empty());
  EXPECT_EQ(base->XiPonderation->ChercherParFraction(1, 2), 0u);
  const uint32_t demi = base->XiPonderation->CreerArticle(TypePonderation{0, 1, 2});
  EXPECT_EQ(base->XiPonderation->ChercherParFraction(1, 2), demi);
  EXPECT_THROW(base->XiPonderation->CreerArticle(TypePonderation{0, 1, 2}), EExceptionCreationImpossible);
}

TEST(ComportementTables, CopiesDesUtilisateurs) {
  TBaseZKEssai base;
  TXiCopieUtilisateur& copies = *base->XiCopieUtilisateur;
  EXPECT_EQ(copies.NumeroCopieUtilisateurConnecte(), 0u);  // user 0: nobody
  const uint32_t a = copies.CreerArticle(TypeCopieUtilisateur{0, 4, "Martin", "Anne", 2});
  const uint32_t b = copies.CreerArticle(TypeCopieUtilisateur{0, 9, "Martin", "Bruno", 2});
  copies.CreerArticle(TypeCopieUtilisateur{0, 0, "Invité", "", 0});
  EXPECT_EQ(copies.TrouverParNoOriginal(9), b);
  EXPECT_EQ(copies.TrouverParNoOriginal(0), 0u);  // a copy without original is nobody's
  EXPECT_EQ(copies.ChercherParNomEtPrenom("Martin", "Anne"), a);
  EXPECT_EQ(copies.ChercherParNomEtPrenom("", ""), 0u);
  EXPECT_EQ(copies.ChercherParNoCopieGroupe(2), (std::vector<uint32_t>{a, b}));
  base.Utilisateur->NumeroUtilisateur = 4;
  EXPECT_EQ(copies.NumeroCopieUtilisateurConnecte(), a);
  EXPECT_EQ(NumeroCopieUtilisateurConnecte(nullptr), 0u);
  // The owner of a new calendar is the connected user's copy, followed when the user changes.
  TypeCalendrier calendrier;
  base->XiCalendrier->InitialiserArticle(calendrier);
  EXPECT_EQ(calendrier.Proprietaire, a);
  base.Utilisateur->NumeroUtilisateur = 9;
  base->XiCalendrier->InitialiserArticle(calendrier);
  EXPECT_EQ(calendrier.Proprietaire, b);
  const uint32_t c = base->XiCalendrier->CreerArticle(calendrier);
  EXPECT_THROW(copies.Supprimer(b), EExceptionReferencementArticleSurSuppression);
  base->XiCalendrier->Supprimer(c);
  copies.Supprimer(b);
}

TEST(ComportementTables, LignesParDefautEtArticlesProteges) {
  TBaseZKEssai base;
  // Sites: the first default one, none when the caller asks for none; a default site stays.
  EXPECT_EQ(base->XiSite->NumeroParDefaut(false), 0u);
  const uint32_t nord = base->XiSite->CreerArticle(TypeSite{0, "Nord", CouleurSiteParDefaut, false});
  const uint32_t sud = base->XiSite->CreerArticle(TypeSite{0, "Sud", CouleurSiteParDefaut, true});
  EXPECT_EQ(base->XiSite->NumeroParDefaut(false), sud);
  EXPECT_EQ(base->XiSite->NumeroParDefaut(true), 0u);
  EXPECT_FALSE(base->XiSite->EstSupprimable(sud));
  EXPECT_TRUE(base->XiSite->EstSupprimable(nord));
  EXPECT_EQ(base->XiSite->GetNom(nord), "Nord");
  EXPECT_EQ(base->XiSite->GetCouleur(999), CouleurSiteParDefaut);

  // Absence reasons: the default one and the two labelled reasons.
  TXiMotifAbsence& motifs = *base->XiMotifAbsence;
  EXPECT_EQ(motifs.NumeroJustifie(), 0u);
  const uint32_t justifie = motifs.CreerArticle(TypeMotifAbsence{0, 0, "Justifié", true, false, 0, 0, 0, 0});
  const uint32_t injustifie = motifs.CreerArticle(TypeMotifAbsence{0, 0, "Injustifié", false, true, 0, 0, 0, 0});
  EXPECT_EQ(motifs.NumeroJustifie(), justifie);
  EXPECT_EQ(motifs.NumeroInjustifie(), injustifie);
  EXPECT_EQ(motifs.NumeroParDefaut(), injustifie);

  // Report templates: the default one stays, and so does a referenced letterhead's principal.
  TypeEnteteCP entete;
  base->XiEntete->InitialiserArticle(entete);
  entete.Libelle = "Principal";
  entete.OrigineCreation = OCE_Pre_Principal;
  const uint32_t principal = base->XiEntete->CreerArticle(entete);
  EXPECT_EQ(base->XiEntete->ChercherEntetePrincipal(), principal);
  base->XiEntete->NumeroEntetePrincipal = principal;
  EXPECT_FALSE(base->XiEntete->EstSupprimable(principal));
  TypeMaquetteBulletin maquette;
  base->XiMaquetteBulletin->InitialiserArticle(maquette);
  maquette.Libelle = "Trimestre";
  const uint32_t trimestre = base->XiMaquetteBulletin->CreerArticle(maquette);
  EXPECT_EQ(base->XiMaquetteBulletin->NumeroParDefaut(), 0u);
  EXPECT_TRUE(base->XiMaquetteBulletin->EstSupprimable(trimestre));
  maquette.Ident = base->XiMaquetteBulletin->IdentDeNumero(trimestre);
  maquette.EstParDefaut = true;
  base->XiMaquetteBulletin->ModifierArticle(trimestre, maquette);
  EXPECT_EQ(base->XiMaquetteBulletin->NumeroParDefaut(), trimestre);
  EXPECT_FALSE(base->XiMaquetteBulletin->EstSupprimable(trimestre));
  EXPECT_THROW(base->XiEntete->Supprimer(principal), EExceptionReferencementArticleSurSuppression);

  // Templates provided with the base.
  const uint32_t fichier = base->XiFichierExterne->CreerArticle(TypeFichierExterne{0, 1, "lettres/a.rtf", 10, ""});
  EXPECT_EQ(base->XiFichierExterne->ChercherParGenreEtChemin(1, "lettres/a.rtf"), fichier);
  TypeLettreTypeCP lettre;
  lettre.Libelle = "Convocation";
  EXPECT_THROW(base->XiLettreType->CreerArticle(lettre), EExceptionReferencementInvalide);  // needs its document
  lettre.NumeroFichierExterne = fichier;
  const uint32_t convocation = base->XiLettreType->CreerArticle(lettre);
  base->XiLettreType->ProtegerNumero(convocation);
  EXPECT_FALSE(base->XiLettreType->EstSupprimable(convocation));
  // A follow-up template is referenced by its identifier.
  lettre.Libelle = "Relance";
  lettre.IdentLettreTypeSuivante = base->XiLettreType->IdentDeNumero(convocation);
  const uint32_t relance = base->XiLettreType->CreerArticle(lettre);
  EXPECT_EQ(base->XiLettreType->ChercherParLettreTypeSuivante(lettre.IdentLettreTypeSuivante),
            std::vector<uint32_t>{relance});
  EXPECT_EQ(base->XiLettreType->TrouverParLibelleEtGenreDestinataire("Relance", 0), relance);
  EXPECT_THROW(base->XiLettreType->Supprimer(convocation), EExceptionReferencementArticleSurSuppression);
  lettre.IdentLettreTypeSuivante = 12345;
  lettre.Libelle = "Autre";
  EXPECT_THROW(base->XiLettreType->CreerArticle(lettre), EExceptionReferencementInvalide);
  const uint32_t sms =
      base->XiSMSType->CreerArticle(TypeSMSTypeCP{0, 0, 0, 0, "Retard", "Votre enfant…", false, {}, {}});
  base->XiSMSType->AjouterNumeroIntegre(sms);
  EXPECT_FALSE(base->XiSMSType->EstModifiable(sms));
  EXPECT_FALSE(base->XiSMSType->EstSupprimable(sms));
  EXPECT_EQ(base->XiSMSType->TrouverParGenreLibelleEtCategorie(0, "Retard", 0), sms);
}

TEST(ComportementTables, LectureDArticlesAbsentsEtIndexDecroissant) {
  TBaseZKEssai base;
  const uint32_t lyon = base->XiLieu->CreerArticle(TypeLieu{0, 0, "Lyon"});
  TypeLieu lu{5, 6, "reste"};
  EXPECT_FALSE(base->XiLieu->LireArticle(0, lu));
  EXPECT_EQ(lu, TypeLieu{});
  base->XiLieu->Supprimer(lyon);
  lu = TypeLieu{5, 6, "reste"};
  EXPECT_FALSE(base->XiLieu->LireArticle(lyon, lu));
  EXPECT_EQ(lu, TypeLieu{});
  EXPECT_THROW(base->XiLieu->LireArticleExistant(lyon, lu), EExceptionArticleInexistant);
  EXPECT_THROW(base->XiLieu->ArticleExistant(lyon), EExceptionArticleInexistant);
  TXiLieu::TArticle* article = nullptr;
  EXPECT_FALSE(base->XiLieu->TrouverArticle(lyon, article));
  EXPECT_TRUE(TXiLieu::EstNul(article));

  TProprio<TXiEvenementEssai> evenements{Creer<TXiEvenementEssai>()};
  const uint32_t ancien = evenements->CreerArticle(TypeEvenementEssai{0, EncoderDate(2024, 1, 5), "a"});
  const uint32_t recent = evenements->CreerArticle(TypeEvenementEssai{0, EncoderDate(2025, 3, 1), "b"});
  const uint32_t milieu = evenements->CreerArticle(TypeEvenementEssai{0, EncoderDate(2024, 6, 9), "c"});
  std::vector<uint32_t> ordre;
  for (TypeParcoursXi<TypeEvenementEssai> p = evenements->IndexDate->ParcourirTout(); p.ParcoursSuivant();)
    ordre.push_back(p.Numero);
  EXPECT_EQ(ordre, (std::vector<uint32_t>{recent, milieu, ancien}));
  // The articles of one date, by its key.
  TypeEvenementEssai cle;
  cle.Date = EncoderDate(2024, 6, 9);
  EXPECT_EQ(evenements->IndexDate->LirePremier(cle), milieu);
  EXPECT_EQ(cle.Libelle, "c");

  // An index over a field the record does not have.
  try {
    evenements->CreerIndex({"Heure"}, false);
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_EQ(std::string(e.what()),
              "Erreur lors de la création de l'index : Champ \"Heure\" inexistant ou infos RTTI non renseignées ! : ");
  }
}

TEST(ComportementTables, FormatsDesMemos) {
  struct TCas {
    std::string Texte;
    int32_t Mode;
    int32_t Ligne;
    std::string Attendu;
    bool Coupe;
  };
  const std::vector<TCas> cas = {
      {"a\r\nb\nc", 0, 0, "a\r\nb\nc", false},  // as stored
      {"a\r\nb\nc\rd", 1, 0, "a / b / c / d", false},
      {"a\n\rb", 1, 0, "a / b", false},
      {"a\r\nb", 2, 0, "a", true},  // first line
      {"seule", 2, 0, "seule", false},
      {"a\r\nb\nc", 3, 1, "b", false},  // one line
      {"a\r\nb\nc", 3, 2, "c", false},
      {"a\r\nb", 3, 5, "a\r\nb", false},  // past the end: the whole text
      {"a\r\nb", 3, -1, "a\r\nb", false},
      {"x", 9, 0, "x", false},
  };
  for (const TCas& c : cas) {
    bool coupe = !c.Coupe;
    EXPECT_EQ(FormaterMemo(c.Texte, c.Mode, coupe, c.Ligne, " / "), c.Attendu) << c.Mode << " " << c.Ligne;
    EXPECT_EQ(coupe, c.Coupe) << c.Mode;
  }
  TBaseZKEssai base;
  const uint32_t m = base->XiMemoCours->CreerArticle(TypeMemoCours{0, "Salle 12\r\nApporter la calculatrice"});
  bool coupe = false;
  EXPECT_EQ(base->XiMemoCours->GetTexteFormate(m, 2, coupe, 0, ""), "Salle 12");
  EXPECT_TRUE(coupe);
  EXPECT_EQ(base->XiMemoCours->GetTexteFormate(m + 1, 2, coupe, 0, ""), "");
  EXPECT_FALSE(coupe);
}

TEST(ComportementTables, UnRollbackRendLesArticlesEtLesIdentifiants) {
  TBaseZKEssai base;
  TBaseTransMemoireEssai trans(base.Base.get());
  const uint32_t france = base->XiPays->CreerArticle(TypePays{0, "FR", "France", "Française"});
  const uint32_t lyon = base->XiLieu->CreerArticle(TypeLieu{0, france, "Lyon"});
  const uint32_t identLyon = base->XiLieu->IdentDeNumero(lyon);

  TRef<ITransactionBase> t = trans.CreerTransaction(false);
  base->XiLieu->ModifierArticle(lyon, TypeLieu{identLyon, 0, "Lyon 3e"});
  const uint32_t paris = base->XiLieu->CreerArticle(TypeLieu{0, france, "Paris"});
  base->XiPays->Supprimer(base->XiPays->CreerArticle(TypePays{0, "IT", "Italie", "Italienne"}));
  t->Rollback();

  TypeLieu lu;
  base->XiLieu->LireArticleExistant(lyon, lu);
  EXPECT_EQ(lu, (TypeLieu{identLyon, france, "Lyon"}));
  EXPECT_FALSE(base->XiLieu->LireArticle(paris, lu));
  EXPECT_EQ(base->XiLieu->GetLibelle(lyon), "Lyon");
  EXPECT_THROW(base->XiPays->Supprimer(france), EExceptionReferencementArticleSurSuppression);
  // The identifiers handed out inside the transaction are handed out again.
  EXPECT_EQ(base->XiLieu->IdentDeNumero(base->XiLieu->CreerArticle(TypeLieu{0, 0, "Paris"})), identLyon + 1);
}

}  // namespace
}  // namespace korvo::tests
