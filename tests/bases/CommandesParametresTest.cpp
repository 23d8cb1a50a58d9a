// The "MP" and "NO" commands in their written form, the notification order, and the parameter blocks: rollback
// snapshots, the stored record with its name and canary, received changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "BaseTransEssai.h"
#include "ServeurDouble.h"
#include "bases/Bases.h"
#include "bases/ChargementBase.h"
#include "bases/moteur/CommandeModificationParametreBase.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo::tests {
namespace {

bool Contient(const std::vector<uint8_t>& octets, std::string_view texte) {
  return std::search(octets.begin(), octets.end(), texte.begin(), texte.end()) != octets.end();
}
std::vector<uint8_t> Chaine(std::string_view texte) {
  std::vector<uint8_t> o{static_cast<uint8_t>(texte.size()), 0, 0, 0};
  o.insert(o.end(), texte.begin(), texte.end());
  return o;
}
template <class F>
std::string Message(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(pas d'exception)";
}

TEST(Commandes, ParametreEcritSousSonAliasEtRelu) {
  TBaseTransEssai base, copie;
  TRef<ICustomParametre> duree(korvo::CreerRef<TParametreInteger>(true));
  duree->SetNom("Duree");
  Supports<IParametreInteger>(duree)->SetValeur(75);
  TCommandeModificationParametreBase commande(base.ParamBase, {duree}, cNotifApresModification, "HORAIRES");
  TypeCommandeSerialisee s = base.CommandesModifications().SerialiserCommande(&commande);
  EXPECT_EQ(s.Actions, ACS_EcritureDansFichier | ACS_DiffusionClient);
  EXPECT_TRUE(Contient(s.Flux, "\x02\0\0\0MP"));
  EXPECT_FALSE(Contient(s.Flux, "TCOMMANDEMODIFICATIONPARAMETREBASE"));
  EXPECT_TRUE(Contient(s.Flux, std::string_view("\x09\0\0\0PARAMBASE\x08\0\0\0HORAIRES\x04\0\0\0\x01\0\0\0", 33)));
  EXPECT_FALSE(copie.CommandesModifications().LireCommandes(s.Flux.data(), s.Flux.size()));
  EXPECT_EQ(copie.Parametres->Duree(), 75);
  EXPECT_EQ(copie.Parametres->Titre(), "Lycée");
}

TEST(Commandes, ParametreSansValeurEtBlocInconnu) {
  TBaseTransEssai base, copie;
  TCommandeModificationParametreBase commande(base.ParamBase, {}, cNotifGenerique, "INCONNU");
  TypeCommandeSerialisee s = base.CommandesModifications().SerialiserCommande(&commande);
  std::vector<uint8_t> fin(s.Flux.end() - 4, s.Flux.end());
  EXPECT_EQ(fin, (std::vector<uint8_t>{0, 0, 0, 0}));  // the count 0
  EXPECT_FALSE(copie.CommandesModifications().LireCommandes(s.Flux.data(), s.Flux.size()));
  EXPECT_EQ(copie.Parametres->Duree(), 55);
}

TEST(Commandes, NotificationSansArgumentsEtAvecArguments) {
  TBaseTransEssai base;
  const TGUID guid{0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
  for (const std::vector<uint8_t>& arguments : {std::vector<uint8_t>{}, std::vector<uint8_t>{9, 8, 7}}) {
    TCommandeNotification commande(base.Notifications, arguments, 4, guid);
    TypeCommandeSerialisee s = base.CommandesModifications().SerialiserCommande(&commande);
    EXPECT_EQ(s.Actions, ACS_DiffusionClient);
    EXPECT_TRUE(Contient(s.Flux, "\x02\0\0\0NO"));
    std::vector<uint8_t> attendu{4, 0, 0, 0, static_cast<uint8_t>(arguments.size()), 0, 0, 0};
    attendu.insert(attendu.end(), arguments.begin(), arguments.end());
    EXPECT_TRUE(std::equal(attendu.rbegin(), attendu.rend(), s.Flux.rbegin()));
    // Read back through the base formatter.
    TMemoryStream flux;
    flux.WriteBuffer(s.Flux.data(), static_cast<int64_t>(s.Flux.size()));
    flux.SetPosition(0);
    std::unique_ptr<TNetFormatter> f = base.ListeFormatterClass().ClasseParDefaut()->Creer(&flux, base.GetFichier());
    f->SetContexteSerialisation(&base);
    auto* net = dynamic_cast<TNetDatabaseFormatter*>(f.get());
    ASSERT_TRUE(net->CommandeSuivante());
    std::unique_ptr<TCommandeModification> lue = net->LireCommande();
    auto* notification = dynamic_cast<TCommandeNotification*>(lue.get());
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->GetGuid(), guid);
    EXPECT_EQ(notification->GetMethode(), 4);
    EXPECT_EQ(notification->GetArguments(), arguments);
  }
}

TEST(Commandes, NotificationLongueurTropGrandeRefusee) {
  TBaseTransEssai base;
  TCommandeNotification commande(base.Notifications, {1, 2}, 1, TGUID{});
  TypeCommandeSerialisee s = base.CommandesModifications().SerialiserCommande(&commande);
  s.Flux[s.Flux.size() - 6] = 0x7F;  // length byte of the argument count
  EXPECT_THROW((void)base.CommandesModifications().LireCommandes(s.Flux.data(), s.Flux.size()), EExceptionNet);
}

TEST(NotificationsReseau, OrdreConcatLesCommandesDiffuseesDansLOrdre) {
  auto reseau = korvo::CreerProprio<TInterlocuteurEssai>();
  TBaseTransEssai base, copie, sansContexte;
  TCommandeAjout a(base.Un, 1), b(base.Un, 2);
  TypeCommandeSerialisee sa = base.CommandesModifications().SerialiserCommande(&a);
  TypeCommandeSerialisee sb = base.CommandesModifications().SerialiserCommande(&b);
  TypeCommandeSerialisee fichierSeul = sb;
  fichierSeul.Actions = ACS_EcritureDansFichier;
  auto ordre = korvo::CreerProprio<TNotificationsReseau>(reseau.get());
  ordre->SetCommandes({sa, fichierSeul, sb});
  ordre->SetNumero(7);
  ordre->Envoyer(true, 0);
  ASSERT_EQ(reseau->Envois.size(), 1u);
  const std::vector<uint8_t>& o = reseau->Envois[0];
  std::vector<uint8_t> attendu = Chaine("TNOTIFICATIONSRESEAU");
  attendu.push_back(0);  // not synchronous
  const uint32_t total = static_cast<uint32_t>(sa.Flux.size() + sb.Flux.size());
  for (int i = 0; i < 4; ++i) attendu.push_back(static_cast<uint8_t>(total >> (8 * i)));
  attendu.insert(attendu.end(), sa.Flux.begin(), sa.Flux.end());
  attendu.insert(attendu.end(), sb.Flux.begin(), sb.Flux.end());
  // The commit's broadcast number, 64-bit.
  attendu.insert(attendu.end(), {7, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(o, attendu);
  Recevoir(copie, o);
  EXPECT_EQ(copie.Un->Valeurs, (std::vector<int32_t>{1, 2}));
  Recevoir(sansContexte, o, false);
  EXPECT_TRUE(sansContexte.Un->Valeurs.empty());
  // A total beyond the bytes is refused.
  std::vector<uint8_t> tronque(o.begin(), o.end() - 11);
  EXPECT_THROW(Recevoir(copie, tronque), EExceptionNet);
}

// A client's follow-up: broadcasts 1 to 3 come before the copy is attached with an image holding 1; 2 and 3 are
// replayed in order, 3 again is dropped, 5 after 3 tells the copy must be reloaded and nothing more is replayed.
// Broadcasts kept before an image of unknown number (an older server) make the copy to be reloaded.
TEST(NotificationsReseau, SuiviDesDiffusionsNumerotees) {
  auto reseau = korvo::CreerProprio<TInterlocuteurEssai>();
  TBaseTransEssai base, copie, ancienne;
  const auto diffusion = [&](int32_t valeur, uint64_t numero) {
    TCommandeAjout c(base.Un, valeur);
    auto ordre = korvo::CreerProprio<TNotificationsReseau>(reseau.get());
    ordre->SetCommandes({base.CommandesModifications().SerialiserCommande(&c)});
    ordre->SetNumero(numero);
    ordre->Envoyer(true, 0);
    return reseau->Envois.back();
  };
  const auto recevoir = [](TSuiviDiffusions& suivi, const std::vector<uint8_t>& octets) {
    TMemoryStream flux;
    flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    flux.SetPosition(0);
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    f.SetContexteSerialisation(&suivi);
    TProprio<TOrdreReseau> ordre(korvo::LireObjet<TOrdreReseau>(&f, TFSModeRequete::Format()));
    ordre->Executer();
  };
  TRef<TSuiviDiffusions> suivi(korvo::CreerRef<TSuiviDiffusions>());
  for (uint64_t n = 1; n <= 3; ++n) recevoir(*suivi, diffusion(static_cast<int32_t>(10 * n), n));
  EXPECT_TRUE(copie.Un->Valeurs.empty());
  suivi->Attacher(&copie, 1);
  EXPECT_EQ(copie.Un->Valeurs, (std::vector<int32_t>{20, 30}));
  recevoir(*suivi, diffusion(30, 3));
  EXPECT_EQ(suivi->Ignorees(), 2u);  // 1 (held by the image) and 3 again
  EXPECT_FALSE(suivi->ARecharger());
  recevoir(*suivi, diffusion(50, 5));
  recevoir(*suivi, diffusion(60, 6));
  EXPECT_TRUE(suivi->ARecharger());
  EXPECT_EQ(copie.Un->Valeurs, (std::vector<int32_t>{20, 30}));
  EXPECT_EQ(suivi->Derniere(), 3u);
  suivi->Detacher();

  TRef<TSuiviDiffusions> avant(korvo::CreerRef<TSuiviDiffusions>());
  recevoir(*avant, diffusion(70, 1));
  avant->Attacher(&ancienne, std::nullopt);
  EXPECT_TRUE(avant->ARecharger());
  EXPECT_TRUE(ancienne.Un->Valeurs.empty());
  avant->Detacher();
}

class ParametresBase : public ::testing::Test {
 protected:
  TBaseTransEssai base;
  TParametresEssai& p = *base.Parametres;
};

TEST_F(ParametresBase, RollbackRestaureLesValeursDAvantLePremierChangement) {
  TRef<ITransactionBase> externe = base.BaseXi->CreerTransaction(false);
  p.SetDuree(60);
  TRef<ITransactionBase> interne = externe->CreerTransaction();
  p.SetDuree(65);
  p.SetTitre("Collège");
  EXPECT_TRUE(interne->GetInfoSupplementaire("InfoRollback_TParametresEssai"));
  interne->Commit();
  EXPECT_EQ(p.Duree(), 65);
  externe->Rollback();
  EXPECT_EQ(p.Duree(), 55);
  EXPECT_EQ(p.Titre(), "Lycée");
}

TEST_F(ParametresBase, InterneAnnuleeRestaureSesPropresValeurs) {
  TRef<ITransactionBase> externe = base.BaseXi->CreerTransaction(false);
  p.SetDuree(60);
  TRef<ITransactionBase> interne = externe->CreerTransaction();
  p.SetDuree(70);
  p.SetDuree(80);
  interne->Rollback();
  EXPECT_EQ(p.Duree(), 60);
  externe->Commit();
  EXPECT_EQ(p.Duree(), 60);
}

TEST_F(ParametresBase, PublieLeChangementSousPARAMBASE) {
  std::vector<TypeCheminEvenement> recus;
  int32_t valeur = 0;
  ASSERT_TRUE(base.BaseXi->Publisher().GestionAbonnementParametreBase(
      true, &p, cNotifApresModification, "DUREE",
      TypeCallbackNotification(this, [&](TPublisher*, const TypeCheminEvenement& chemin, void* argument) {
        recus.push_back(chemin);
        valeur = *static_cast<int32_t*>(argument);
      })));
  p.SetDuree(61);
  p.SetDuree(61);  // unchanged: nothing
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(valeur, 61);
}

TEST_F(ParametresBase, EnregistrementPorteNomEtCanary) {
  TNetParametresBase* wrapper = base.ParamBase->Dictionnaire().GetParametre("HORAIRES");
  ASSERT_TRUE(wrapper);
  EXPECT_FALSE(base.ParamBase->Dictionnaire().GetParametre("horaires"));
  TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
  wrapper->Ecrire(&f);
  std::vector<uint8_t> o = static_cast<TMemoryStream*>(f.GetFlux())->Bytes();
  std::vector<uint8_t> attendu = Chaine("HORAIRES");
  attendu.insert(attendu.end(), {0xAB, 0xCD, 0xEF, 0xFF, 55, 0, 0, 0});
  EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), o.begin()));
  p.SetDuree(10);
  auto relire = [&](std::vector<uint8_t> octets) {
    TMemoryStream flux;
    flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    flux.SetPosition(0);
    TBinaryFormatter lecteur(&TEncodage::UTF8(), false, &flux);
    wrapper->Lire(&lecteur);
  };
  relire(o);
  EXPECT_EQ(p.Duree(), 55);
  std::vector<uint8_t> casse = o;
  casse[4] = 'h';  // "hORAIRES": case is ignored
  EXPECT_NO_THROW(relire(casse));
  std::vector<uint8_t> autreNom = o;
  autreNom[5] = 'X';
  EXPECT_EQ(Message([&] { relire(autreNom); }), "Nom de paramètres de base incorrect (décalage ?)");
  std::vector<uint8_t> sansCanary = o;
  sansCanary[12] = 0xAC;
  EXPECT_EQ(Message([&] { relire(sansCanary); }), "Canary non vérifié (décalage ?)");
}

TEST_F(ParametresBase, LienRetireQuandLeWrapperDisparait) {
  TParametresEssai autre;
  {
    auto wrapper = korvo::CreerProprio<TNetParametresBase>(&base, &autre, "AUTRE");
    EXPECT_EQ(autre.GetPersistance(), static_cast<IPersistanceParametresBase*>(wrapper.get()));
    EXPECT_EQ(autre.GetBaseTrans(), static_cast<IBaseTrans*>(&base));
  }
  EXPECT_FALSE(autre.GetPersistance());
  EXPECT_FALSE(autre.GetBaseTrans());
  EXPECT_FALSE(base.ParamBase->Dictionnaire().AjouterNetParametresBase(
      korvo::Creer<TNetParametresBase>(&base, nullptr, "HORAIRES").release()));
}

}  // namespace
}  // namespace korvo::tests

namespace korvo::tests {
namespace {

using TServeurEssai = TServeurDouble;

TEST(ChargementBase, SignauxDeChargementEtDeDechargement) {
  InitialiserBases();
  auto serveur = korvo::CreerProprio<TServeurEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(serveur.get()));
  auto reseau = korvo::CreerProprio<TInterlocuteurEssai>();
  TProprio<TCommandeModificationChargementBase> chargement(
      korvo::Creer<TCommandeModificationChargementBase>(reseau.get(), 12u, "Lycee", uint8_t{1}));
  chargement->Envoyer(true, 0);
  const std::vector<uint8_t>& o = reseau->Envois[0];
  std::vector<uint8_t> fin{0, 12, 0, 0, 0, 5, 0, 0, 0, 'L', 'y', 'c', 'e', 'e', 1, 0, 0, 0};
  ASSERT_GE(o.size(), fin.size());
  EXPECT_TRUE(std::equal(fin.rbegin(), fin.rend(), o.rbegin()));
  std::vector<uint8_t> genreLarge = o;
  genreLarge[genreLarge.size() - 3] = 0x7F;  // only the low byte is kept
  TBaseTransEssai base;
  Recevoir(base, genreLarge);
  auto dechargement = korvo::CreerProprio<TCommandeSignalerDechargementBase>();
  dechargement->SetIdentifiantConnexion(12);
  dechargement->Executer();
  EXPECT_EQ(serveur->Signaux, (std::vector<std::string>{"12:1:Lycee", "12:0:"}));
  TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
}

}  // namespace
}  // namespace korvo::tests
