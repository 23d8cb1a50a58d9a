// Options of a run and their reports, the lists of article numbers (clean-up, written form read in another base,
// damaged input), the verifiable's flag and the verifiables service.
#include "planning/verification/CustomVerifiable.h"
#include "planning/verification/ImplOptionsVerification.h"
#include "planning/verification/Verification.h"

#include <gtest/gtest.h>

#include "DeuxEcolesEssai.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "TablesEssai.h"
#include "bases/ServiceVerifiables.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

TRef<TRapportVerification> RapportOptions(const char* nom) { return CreerRef<TRapportVerification>(nom); }

TEST(OptionsVerification, RapportsEtValeur16) {
  InitialiserVerification();
  TRef<IOptionsVerificationRapports> sans = CreerOptionsVerification(9);
  EXPECT_EQ(sans->GetOptions(), 9);
  EXPECT_EQ(sans->GetRapport("Rapport_ChevauchementCours"), nullptr);
  EXPECT_TRUE(sans->GetRapports().empty());
  EXPECT_FALSE(sans->GetInterrompu());
  sans->SetInterrompu(true);
  EXPECT_TRUE(sans->GetInterrompu());

  TRef<TRapportVerification> a = RapportOptions("Rapport_ChevauchementCours"), b = RapportOptions("Autre");
  TRef<IOptionsVerificationRapports> avec = CreerOptionsVerification(8, {a, b});
  EXPECT_EQ(avec->GetOptions(), 8 | OV_AvecRapports);
  EXPECT_EQ(avec->GetRapport("Autre"), b.get());
  EXPECT_EQ(avec->GetRapport("Rapport_ChevauchementCours"), a.get());
  EXPECT_EQ(avec->GetRapports().size(), 2u);
  EXPECT_THROW((void)avec->GetRapport("Inconnu"), EElementVerificationInexistant);
}

TEST(OptionsVerification, NomEnDoubleLeveSansObjet) {
  TRef<IOptionsVerificationRapports> options;
  EXPECT_THROW(options = CreerOptionsVerification(8, {RapportOptions("R"), RapportOptions("R")}), EDoublonVerification);
  EXPECT_FALSE(options);
}

TEST(RapportVerificationListeNumeros, FinaliserGardeLesArticlesExistantsTriesUneFois) {
  InitialiserVerification();
  TBaseEcole base;
  uint32_t classe = base.Classes->Creer(TClasseEcole{0, "6A"});
  for (int i = 1; i <= 12; ++i) base.Eleves->Creer(TEleveEcole{0, "E" + std::to_string(i), classe});
  auto liste = CreerRef<TRapportVerificationListeNumeros>("Liste", base.Eleves.get());
  for (uint32_t n : {7u, 3u, 7u, 12u}) liste->Ajouter(n);
  EXPECT_EQ(liste->Numeros(), (std::vector<uint32_t>{7, 3, 7, 12}));
  ASSERT_TRUE(base.Eleves->Supprimer(12));
  liste->Finaliser();
  EXPECT_EQ(liste->Numeros(), (std::vector<uint32_t>{3, 7}));
}

TRef<TRapportVerificationListeNumeros> Lire(const std::vector<uint8_t>& octets, TNetBase* contexte) {
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(contexte);
  return TRef<TRapportVerificationListeNumeros>::Adopter(
      LireObjet<TRapportVerificationListeNumeros>(&f, TFSTout::Format()));
}

TEST(RapportVerificationListeNumeros, LuDansUneAutreBaseParIdentifiants) {
  DeuxEcoles e;
  ASSERT_NE(e.numerosA, e.numerosB);
  auto liste = CreerRef<TRapportVerificationListeNumeros>("Rapport_Classes", e.a.Classes.get());
  for (uint32_t n : {e.numerosA[2], e.numerosA[0], e.numerosA[2]}) liste->Ajouter(n);
  TRef<TRapportVerificationListeNumeros> lue = Lire(Ecrire(liste.get(), &e.a), &e.b);
  ASSERT_TRUE(lue);
  EXPECT_EQ(lue->FNom, "Rapport_Classes");
  EXPECT_EQ(lue->Table(), static_cast<TXiClientServeur_*>(e.b.Classes.get()));
  EXPECT_EQ(lue->Numeros(), (std::vector<uint32_t>{e.numerosB[2], e.numerosB[0], e.numerosB[2]}));
}

// Damaged or foreign input raises the read error or the missing-article error, never returns a partial list.
TEST(RapportVerificationListeNumeros, EntreesInvalides) {
  DeuxEcoles e;
  auto absent = CreerRef<TRapportVerificationListeNumeros>("R", e.a.Classes.get());
  absent->Ajouter(e.numerosA[3]);  // the receiver has no such article
  EXPECT_THROW(Lire(Ecrire(absent.get(), &e.a), &e.b), EExceptionArticleInexistant);

  auto bonne = CreerRef<TRapportVerificationListeNumeros>("R", e.a.Classes.get());
  bonne->Ajouter(e.numerosA[0]);
  std::vector<uint8_t> octets = Ecrire(bonne.get(), &e.a);
  // The table's stored name changed into one the receiver does not store.
  std::vector<uint8_t> nomInconnu = octets;
  const std::string cle = "CLASSE";
  auto pos = std::search(nomInconnu.begin(), nomInconnu.end(), cle.begin(), cle.end());
  ASSERT_NE(pos, nomInconnu.end());
  *pos = 'X';
  EXPECT_THROW(Lire(nomInconnu, &e.b), EExceptionLectureStream);
  // A count larger than the bytes left.
  std::vector<uint8_t> compte = octets;
  const size_t position = static_cast<size_t>(pos - nomInconnu.begin()) + cle.size();
  compte[position + 3] = 0x7F;
  EXPECT_THROW(Lire(compte, &e.b), Exception);
  // Cut short.
  std::vector<uint8_t> coupe(octets.begin(), octets.end() - 2);
  EXPECT_THROW(Lire(coupe, &e.b), Exception);
}

TEST(CustomVerifiable, LeGestionnaireNeVoitQueLesChangements) {
  auto v = CreerRef<TCustomVerifiable>(4);
  std::vector<bool> vus;
  v->FSurChangement = [&](IVerifiable* soi) { vus.push_back(soi->GetVerificationNecessaire()); };
  EXPECT_TRUE(v->GetVerificationNecessaire());
  v->SetVerificationNecessaire(true);
  EXPECT_TRUE(vus.empty());
  v->MarquerVerifie();
  v->SetVerificationNecessaire(false);
  v->SetVerificationNecessaire(true);
  EXPECT_EQ(vus, (std::vector<bool>{false, true}));
  EXPECT_FALSE(v->Verifier(nullptr));
  EXPECT_EQ(v->FOptionsAutomatiques, 4);
}

class TServiceVerifiablesOuvert : public TServiceVerifiables {
 public:
  using TServiceVerifiables::Traiter;
};

TEST(ServiceVerifiables, SansVerifiableAucuneErreur) {
  TServiceVerifiablesOuvert service;
  EXPECT_FALSE(service.Traiter());
  auto v = CreerRef<TCustomVerifiable>(4);
  EXPECT_TRUE(service.Ajouter(v.get()));
  EXPECT_FALSE(service.Traiter());
  EXPECT_TRUE(service.Enlever(v.get()));
}

}  // namespace
}  // namespace korvo::tests
