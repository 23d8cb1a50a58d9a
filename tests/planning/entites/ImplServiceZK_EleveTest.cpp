// The student service: its wire contract, creation with its credential, every field setter (written and committed,
// refused without the right with nothing changed), the reference checks, the national number and SMS answers, the
// batch loop under each option, the operations not carried out yet, and calls through the argument bytes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ClientOctetsEssai.h"
#include "DeclarationsEssai.h"
#include "RessourcesEssai.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ImplServiceZK_Eleve.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/services/AccesServicesZK.h"

namespace korvo::tests {
namespace {

// The resource fixture with the student service in the base's proxy list.
struct TElevesEssai : TRessourcesVoisinsEssai {
  uint32_t Eleve(const std::string& ANom, const std::string& APortable = {}) {
    TypeEleve e;
    Xi->XiEleve->InitialiserArticle(e);
    e.Nom = ANom;
    e.Prenom = "P" + std::to_string(++FCompteur);
    e.Telephone.Portable.Numero = APortable;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiEleve->CreerArticle(e); });
    return n;
  }
  template <class X, class T>
  uint32_t Article(X* ATable, T AArticle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = ATable->CreerArticle(AArticle); });
    return n;
  }
  const TypeEleve& LireEleve(uint32_t ANumero) { return *Xi->XiEleve->Contenu(ANumero); }
  TRef<TServiceEleve> Eleves{TServiceInvocable::CreerService<TServiceEleve>(&Liste, nullptr, Xi.get())};
  int FCompteur = 0;
};

// The students' tests as users of a served user base.
class ServiceEleveDroits : public DroitsProfil {
 protected:
  TElevesEssai e;
};

// Whether the call raises EExceptionArticleInexistant.
template <class F>
bool LeveArticleInexistant(TBaseXi& ABase, F&& AAppel) {
  try {
    AppelEnTransaction(ABase, AAppel);
  } catch (const EExceptionArticleInexistant&) {
    return true;
  }
  return false;
}

TEST(ServiceEleve, ContratEtDeclarations) {
  TElevesEssai e;
  EXPECT_EQ(IServiceEleve::IID.EnChaine(), "{C5C4A63A-79CB-4F2A-A4AC-56FDD62504F7}");
  EXPECT_TRUE(e.Liste.ProxyRecense(IServiceEleve::IID));
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEleve>();
  ASSERT_EQ(info->GetNombreMethodes(), 73);
  // The wire number is the position in the interface, after the three of every interface.
  const std::map<int32_t, std::string> places = {{3, "Creer"},
                                                 {38, "ModifierTelephonePortableIndicatifTableau"},
                                                 {39, "ModifierProprio"},
                                                 {50, "AffecterPhoto"},
                                                 {56, "SupprimerPromotionsAffecteesHorsDate"},
                                                 {63, "Supprimer"},
                                                 {66, "RetirerDeLaRessource"},
                                                 {72, "SupprimerTableauRelationsRessourceEleve"}};
  for (const auto& [indice, nom] : places) EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);
  const std::initializer_list<TypeDeclarationNumero> declarations = {
      {"Creer", "ANumeroCree", e.Xi->XiEleve},
      {"InsererDansLaRessource", "ANumeroCree", e.Xi->XiRelationRessourceEleve},
      {"InsererTableauDansTableauRessource", "ATableauRessources.Elements", e.Xi->XiRessource},
      {"ModifierCiviliteTableau", "ATableauEleves.Elements", e.Xi->XiEleve},
      {"ModifierVille", "ANumeroVille", e.Xi->XiLieu},
      {"ModifierPays", "ANumeroPays", e.Xi->XiPays},
      {"ModifierProvinceAdresse", "ANumeroProvince", e.Xi->XiProvince},
      {"ModifierModaliteAdmissionTableau", "ANumeroModalite", e.Xi->XiModaliteAdmission},
      {"AffecterPhoto", "ANumeroPhoto", e.Xi->XiFichierExterne},
      {"GenererAutomatiquementMotDePasseTableau", "ATableau.Elements", e.Xi->XiEleve},
      {"ModifierDateSortieDansTableauPromoEleve", "ATableauRelRessourcesEleves.Elements",
       e.Xi->XiRelationRessourceEleve},
      {"ModifierPromotionsTableau", "ATabPromosSortie.Elements", e.Xi->XiRessource},
      {"TransfererTableauVersLaRessource", "ANumeroRessourceDest", e.Xi->XiRessource},
      {"SupprimerTousDesRessourcesTableau", "ATableauRessources.Elements", e.Xi->XiRessource},
  };
  VerifierDeclarationsNumeros(info.get(), declarations);
}

TEST(ServiceEleve, CreationAvecIdentifiantDeConnexion) {
  TElevesEssai e;
  uint32_t a = 0, b = 0, c3 = 0;
  AppelEnTransaction(*e.Xi, [&] { e.Eleves->Creer("De La Fontaine", "Jean", TDateTime(40000.0), true, a); });
  AppelEnTransaction(*e.Xi, [&] { e.Eleves->Creer("De La Fontaine", "Marie", TDateTime(40100.0), false, b); });
  AppelEnTransaction(*e.Xi, [&] { e.Eleves->Creer("DeLa Fontaine", "Luc", TDateTime(40200.0), false, c3); });
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  ASSERT_NE(c3, 0u);
  EXPECT_EQ(e.LireEleve(a).Nom, "De La Fontaine");
  EXPECT_EQ(e.LireEleve(a).Prenom, "Jean");
  EXPECT_EQ(e.LireEleve(a).InfoNaissance.Date, TDateTime(40000.0));
  EXPECT_TRUE(e.LireEleve(a).InfoNaissance.Sexe);
  EXPECT_FALSE(e.LireEleve(b).InfoNaissance.Sexe);
  // A login without the blanks, then with the suffixes 2 and 3; each with a password.
  const std::map<uint32_t, std::string> logins = {{a, "DeLaFontaine"}, {b, "DeLaFontaine2"}, {c3, "DeLaFontaine3"}};
  for (const auto& [eleve, login] : logins) {
    const uint32_t c = e.Xi->XiAuthentifiant->ChercherParIndividuNet(eleve, GConnex_Eleve);
    ASSERT_NE(c, 0u);
    EXPECT_EQ(e.Xi->XiAuthentifiant->Contenu(c)->Login.ValeurEnClair(), login);
    EXPECT_FALSE(e.Xi->XiAuthentifiant->Contenu(c)->MotDePasse.ValeurEnClair().empty());
  }
  // A failed credential undoes the student.
  const size_t avant = e.Xi->XiEleve->Nombre();
  e.Voisins.J.Lever.insert("IServiceAuthentifiant.Creer");
  uint32_t c = 0;
  EXPECT_NE(e.Refus([&] { e.Eleves->Creer("Hugo", "Victor", TDateTime(0), false, c); }), "");
  EXPECT_EQ(e.Xi->XiEleve->Nombre(), avant);
}

struct TCasChamp {
  const char* Nom;
  std::function<void(IServiceEleve&, uint32_t)> Modifier;
  std::function<bool(const TypeEleve&)> Ecrit;
};

// Every setter: the field written and committed; without the right, refused with nothing changed.
TEST_F(ServiceEleveDroits, ChaqueChampEcritOuRefuse) {
  const uint32_t lieu = e.Article(e.Xi->XiLieu, TypeLieu{0, 0, "Lyon"});
  const uint32_t pays = e.Article(e.Xi->XiPays, TypePays{0, "IT", "Italie", "italienne"});
  const uint32_t province = e.Article(e.Xi->XiProvince, TypeProvince{0, "Ontario"});
  TypeModaliteAdmission m;
  m.Libelle = "Dossier";
  const uint32_t modalite = e.Article(e.Xi->XiModaliteAdmission, m);
  const std::vector<TCasChamp> cas = {
      {"Nom", [](IServiceEleve& s, uint32_t n) { s.ModifierNom(n, "Martin"); },
       [](const TypeEleve& x) { return x.Nom == "Martin"; }},
      {"NomJF", [](IServiceEleve& s, uint32_t n) { s.ModifierNomJF(n, "Durand"); },
       [](const TypeEleve& x) { return x.NomJF == "Durand"; }},
      {"Prenom", [](IServiceEleve& s, uint32_t n) { s.ModifierPrenom(n, "Léa"); },
       [](const TypeEleve& x) { return x.Prenom == "Léa"; }},
      {"NumeroNational", [](IServiceEleve& s, uint32_t n) { std::ignore = s.ModifierNumeroNational(n, "123"); },
       [](const TypeEleve& x) { return x.NumeroNational == "123"; }},
      {"Date", [](IServiceEleve& s, uint32_t n) { s.ModifierDate(n, TDateTime(41000.0)); },
       [](const TypeEleve& x) { return x.InfoNaissance.Date == TDateTime(41000.0); }},
      {"Lieu", [&](IServiceEleve& s, uint32_t n) { s.ModifierLieu(n, lieu); },
       [&](const TypeEleve& x) { return x.InfoNaissance.NumeroLieu == lieu; }},
      {"Pays", [&](IServiceEleve& s, uint32_t n) { s.ModifierPays(n, pays); },
       [&](const TypeEleve& x) { return x.InfoNaissance.Nationalite == pays; }},
      {"Sexe", [](IServiceEleve& s, uint32_t n) { s.ModifierSexe(n, true); },
       [](const TypeEleve& x) { return x.InfoNaissance.Sexe; }},
      {"Cursus", [](IServiceEleve& s, uint32_t n) { s.ModifierCursus(n, "Bac"); },
       [](const TypeEleve& x) { return x.InfoAnnee.Cursus == "Bac"; }},
      {"Redoublant", [](IServiceEleve& s, uint32_t n) { s.ModifierRedoublant(n, true); },
       [](const TypeEleve& x) { return x.InfoAnnee.Redoublant; }},
      {"ModaliteAdmission", [&](IServiceEleve& s, uint32_t n) { s.ModifierModaliteAdmission(n, modalite); },
       [&](const TypeEleve& x) { return x.InfoAnnee.NumeroModaliteAdmission == modalite; }},
      {"Email", [](IServiceEleve& s, uint32_t n) { s.ModifierEmail(n, "a@b.fr"); },
       [](const TypeEleve& x) { return x.Email == "a@b.fr"; }},
      {"Adresse1", [](IServiceEleve& s, uint32_t n) { s.ModifierAdresse1(n, "1 rue A"); },
       [](const TypeEleve& x) { return x.Adresse.Adresse1 == "1 rue A"; }},
      {"Adresse2", [](IServiceEleve& s, uint32_t n) { s.ModifierAdresse2(n, "bât. B"); },
       [](const TypeEleve& x) { return x.Adresse.Adresse2 == "bât. B"; }},
      {"Adresse3", [](IServiceEleve& s, uint32_t n) { s.ModifierAdresse3(n, "esc. C"); },
       [](const TypeEleve& x) { return x.Adresse.Adresse3 == "esc. C"; }},
      {"Adresse4", [](IServiceEleve& s, uint32_t n) { s.ModifierAdresse4(n, "ét. D"); },
       [](const TypeEleve& x) { return x.Adresse.Adresse4 == "ét. D"; }},
      {"CodePostal", [](IServiceEleve& s, uint32_t n) { s.ModifierCodePostal(n, "69001"); },
       [](const TypeEleve& x) { return x.Adresse.CodePostal == "69001"; }},
      {"Ville", [&](IServiceEleve& s, uint32_t n) { s.ModifierVille(n, lieu); },
       [&](const TypeEleve& x) { return x.Adresse.Ville == lieu; }},
      {"PaysAdresse", [&](IServiceEleve& s, uint32_t n) { s.ModifierPaysAdresse(n, pays); },
       [&](const TypeEleve& x) { return x.Adresse.NumeroPays == pays; }},
      {"ProvinceAdresse", [&](IServiceEleve& s, uint32_t n) { s.ModifierProvinceAdresse(n, province); },
       [&](const TypeEleve& x) { return x.Adresse.NumeroProvince == province; }},
      {"TelephoneFixe", [](IServiceEleve& s, uint32_t n) { s.ModifierTelephoneFixe(n, "0102"); },
       [](const TypeEleve& x) { return x.Telephone.Fixe == "0102"; }},
      {"TelephonePortable", [](IServiceEleve& s, uint32_t n) { s.ModifierTelephonePortable(n, "0607"); },
       [](const TypeEleve& x) { return x.Telephone.Portable.Numero == "0607"; }},
      {"TelephonePortableIndicatif",
       [](IServiceEleve& s, uint32_t n) { s.ModifierTelephonePortableIndicatif(n, "+33"); },
       [](const TypeEleve& x) { return x.Telephone.Portable.Indicatif == "+33"; }},
      {"ReceptionSMS", [](IServiceEleve& s, uint32_t n) { std::ignore = s.ModifierReceptionSMS(n, true); },
       [](const TypeEleve& x) { return x.AvecReceptionSMS; }},
      {"DestinataireEnvoiInfo", [](IServiceEleve& s, uint32_t n) { s.ModifierDestinataireEnvoiInfo(n, true); },
       [](const TypeEleve& x) { return x.DestinataireEnvoiInfo; }},
      {"Publication", [](IServiceEleve& s, uint32_t n) { s.ModifierPublication(n, true); },
       [](const TypeEleve& x) { return x.EstPublie; }},
      {"Identifiant", [](IServiceEleve& s, uint32_t n) { s.ModifierIdentifiant(n, "ID-1"); },
       [](const TypeEleve& x) { return x.Identifiant == "ID-1"; }},
  };
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  for (const TCasChamp& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = e.Eleve(std::string("E") + c.Nom, "0600");
    const TypeEleve avant = e.LireEleve(n);
    Connecter(lecteur);
    EXPECT_EQ(e.Refus([&] { c.Modifier(*e.Eleves, n); }), "TResultatBaseDroitsInsuffisants");
    EXPECT_EQ(e.LireEleve(n), avant);
    Connecter(redacteur);
    EXPECT_EQ(e.Refus([&] { c.Modifier(*e.Eleves, n); }), "");
    EXPECT_TRUE(c.Ecrit(e.LireEleve(n)));
  }
  // The creation right.
  uint32_t cree = 0;
  Connecter(lecteur);
  EXPECT_EQ(e.Refus([&] { e.Eleves->Creer("Zola", "Émile", TDateTime(0), false, cree); }),
            "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(cree, 0u);
}

TEST(ServiceEleve, ReferencesEtAbsents) {
  TElevesEssai e;
  const uint32_t n = e.Eleve("Dupont");
  const uint32_t lieu = e.Article(e.Xi->XiLieu, TypeLieu{0, 0, "Lyon"});
  AppelEnTransaction(*e.Xi, [&] { e.Eleves->ModifierVille(n, lieu); });
  EXPECT_EQ(e.LireEleve(n).Adresse.Ville, lieu);
  // 0 clears; a missing place, country, province, mode or photo is refused, nothing written.
  AppelEnTransaction(*e.Xi, [&] { e.Eleves->ModifierVille(n, 0); });
  EXPECT_EQ(e.LireEleve(n).Adresse.Ville, 0u);
  const std::vector<std::function<void()>> refuses = {
      [&] { e.Eleves->ModifierVille(n, 999); },
      [&] { e.Eleves->ModifierLieu(n, 999); },
      [&] { e.Eleves->ModifierPays(n, 999); },
      [&] { e.Eleves->ModifierPaysAdresse(n, 999); },
      [&] { e.Eleves->ModifierProvinceAdresse(n, 999); },
      [&] { e.Eleves->ModifierModaliteAdmission(n, 999); },
      [&] { e.Eleves->AffecterPhoto(n, 999); },
      [&] { e.Eleves->ModifierNom(999, "X"); },
      [&] { e.Eleves->ModifierNom(0, "X"); },
  };
  const TypeEleve avant = e.LireEleve(n);
  for (size_t i = 0; i < refuses.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(LeveArticleInexistant(*e.Xi, refuses[i]));
  }
  EXPECT_EQ(e.LireEleve(n), avant);
  AppelEnTransaction(*e.Xi, [&] { e.Eleves->AffecterPhoto(n, 0); });
  EXPECT_EQ(e.LireEleve(n).NumeroPhoto, 0u);
}

TEST(ServiceEleve, NumeroNationalEtSMS) {
  TElevesEssai e;
  const uint32_t a = e.Eleve("A"), b = e.Eleve("B", "0611");
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = e.Eleves->ModifierNumeroNational(a, "N1"); });
  EXPECT_FALSE(r);
  // The same value answers nothing; another student's is answered, not written; empty always clears.
  AppelEnTransaction(*e.Xi, [&] { r = e.Eleves->ModifierNumeroNational(a, "N1"); });
  EXPECT_FALSE(r);
  AppelEnTransaction(*e.Xi, [&] { r = e.Eleves->ModifierNumeroNational(b, "N1"); });
  ASSERT_TRUE(r);
  EXPECT_EQ(std::string(dynamic_cast<TObjet*>(r.get())->NomClasse()), "TResultatBaseModificationElementImpossible");
  EXPECT_EQ(e.LireEleve(b).NumeroNational, "");
  AppelEnTransaction(*e.Xi, [&] { r = e.Eleves->ModifierNumeroNational(a, ""); });
  EXPECT_FALSE(r);
  EXPECT_EQ(e.LireEleve(a).NumeroNational, "");

  // SMS without mobile number: answered, not written; switching off always passes.
  AppelEnTransaction(*e.Xi, [&] { r = e.Eleves->ModifierReceptionSMS(a, true); });
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetTexte(),
            "Il est impossible d'autoriser une personne sans numéro de téléphone portable à recevoir des SMS.");
  EXPECT_FALSE(e.LireEleve(a).AvecReceptionSMS);
  AppelEnTransaction(*e.Xi, [&] { r = e.Eleves->ModifierReceptionSMS(a, false); });
  EXPECT_FALSE(r);
  // The batch counts each student's answer.
  AppelEnTransaction(*e.Xi, [&] { r = e.Eleves->ModifierReceptionSMSTableau({a, b}, true, OOT_ContinuerSiErreur); });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{a}));
  EXPECT_TRUE(e.LireEleve(b).AvecReceptionSMS);
}

// A batch setter with a failing item (a missing student) under each option.
TEST(ServiceEleve, TableauSousChaqueOption) {
  TElevesEssai e;
  const uint32_t a = e.Eleve("A"), b = e.Eleve("B");
  struct Cas {
    TypeOptionOperationTableau Option;
    bool Leve;
    bool Ecrit;
    bool Resultat;
  };
  for (const Cas& c : {Cas{OOT_AnnulerSiErreur, true, false, false}, Cas{OOT_ContinuerSiErreur, false, true, true},
                       Cas{OOT_ContinuerSiErreurRetourSucces, false, true, true}}) {
    SCOPED_TRACE(c.Option);
    AppelEnTransaction(*e.Xi, [&] { std::ignore = e.Eleves->ModifierSexeTableau({a, b}, false, c.Option); });
    TRef<IResultat> r;
    const std::string refus = e.Refus([&] { r = e.Eleves->ModifierSexeTableau({a, 999, b}, true, c.Option); });
    EXPECT_EQ(refus.empty(), !c.Leve);
    EXPECT_EQ(e.LireEleve(a).InfoNaissance.Sexe, c.Ecrit);
    EXPECT_EQ(e.LireEleve(b).InfoNaissance.Sexe, c.Ecrit);
    EXPECT_EQ(static_cast<bool>(r), c.Resultat);
    if (auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get())) {
      EXPECT_EQ(tableau->NombreSucces(), 2);
      EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{999}));
    }
  }
  // An empty batch: nothing to report, except when the count is asked for.
  for (TypeOptionOperationTableau o : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    TRef<IResultat> r;
    AppelEnTransaction(*e.Xi, [&] { r = e.Eleves->ModifierPublicationTableau({}, true, o); });
    EXPECT_EQ(static_cast<bool>(r), o == OOT_ContinuerSiErreurRetourSucces);
  }
}

// Through the argument bytes, as a client's order: the numbers travel as identifiers.
TEST(ServiceEleve, AppelsDuClient) {
  TElevesEssai e;
  TRef<IServiceEleve> client = ClientOctets<IServiceEleve>(&e.Liste);
  uint32_t n = 0;
  AppelEnTransaction(*e.Xi, [&] { client->Creer("Sand", "George", TDateTime(30000.0), true, n); });
  ASSERT_NE(n, 0u);
  EXPECT_EQ(e.LireEleve(n).Prenom, "George");
  const uint32_t lieu = e.Article(e.Xi->XiLieu, TypeLieu{0, 0, "Nohant"});
  AppelEnTransaction(*e.Xi, [&] { client->ModifierVille(n, lieu); });
  EXPECT_EQ(e.LireEleve(n).Adresse.Ville, lieu);
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = client->ModifierReceptionSMSTableau({n}, true, OOT_ContinuerSiErreur); });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{n}));
}

// The wrappers over the base in use and its own student service.
TEST(ServiceEleve, Enveloppes) {
  TElevesEssai e;
  AppelEnTransaction(*e.Xi, [&] { ASSERT_TRUE(EleveCreer("Verne", "Jules", TDateTime(20000.0), false)); });
  // The created student is the current article of the students table's cursor.
  const uint32_t n = e.Xi->XiEleve->Curseur()->NumeroCourant();
  ASSERT_NE(n, 0u);
  EXPECT_EQ(e.Xi->XiEleve->Curseur()->Contenu.Nom, "Verne");
  AppelEnTransaction(*e.Xi, [&] {
    EXPECT_TRUE(EleveModifierNom(n, "Verne-Aronnax"));
    EXPECT_TRUE(EleveModifierTelephoneFixe(n, "0240"));
    EXPECT_FALSE(EleveModifierVille(n, 999));
    EXPECT_FALSE(EleveModifierMotDePasse(n, {}, false));
  });
  EXPECT_EQ(e.LireEleve(n).Nom, "Verne-Aronnax");
  EXPECT_EQ(e.LireEleve(n).Telephone.Fixe, "0240");
  // The second form hands back the answer's message.
  std::string message = "x";
  AppelEnTransaction(*e.Xi, [&] { EXPECT_FALSE(EleveModifierReceptionSMS(n, true, message)); });
  EXPECT_EQ(message,
            "Il est impossible d'autoriser une personne sans numéro de téléphone portable à recevoir des SMS.");
  AppelEnTransaction(*e.Xi, [&] { EXPECT_TRUE(EleveModifierReceptionSMS(n, false, message)); });
  EXPECT_EQ(message, "");
  AppelEnTransaction(*e.Xi, [&] { EXPECT_FALSE(EleveModifierNumeroNational(999, "N")); });
}

}  // namespace
}  // namespace korvo::tests
