// The naming of a data server's system service: its name from the key's CRC, its arguments, its display name from
// the user base, and the launcher's instantiator.
#include "ClePlanningEssai.h"
#include "ServeurGraphique/Demarrage/ImplParametresServiceNTMultiServeursBU.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BaseUTIEssai.h"
#include "CommunProduits/ConfigAdmin/ExecutionProgramme.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "ServeurGraphique/Demarrage/InstanciateurParametresServiceNT.h"

namespace korvo {
namespace {

// The reflected CRC-32 (0xEDB88320), initial value 0, no final inversion, over the text's UTF-16LE bytes.
uint32_t CrcBitABit(const std::string& texte) {
  uint32_t crc = 0;
  for (const char16_t unite : VersUtf16(texte))
    for (const uint8_t octet : {static_cast<uint8_t>(unite & 0xFF), static_cast<uint8_t>(unite >> 8)}) {
      crc ^= octet;
      for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
  return crc;
}

std::string Hexa(uint32_t valeur) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%X", valeur);
  return texte;
}

std::string Message(auto&& appel) {
  try {
    appel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "pas d'erreur";
}

class ParametresServiceNT : public testing::Test {
 protected:
  TRef<IInformationApplication> Information = CreerInformationApplicationServeurDonnees(false);
};

TEST_F(ParametresServiceNT, NomDuServiceParLeCrcDeLaCle) {
  const TRef<IParametresServicesNT> p =
      CreerParametresServicesNTServeurDonnees(Information.get(), nullptr, kClePlanningEssai);
  EXPECT_EQ(p->GetNomService(), "SERVEURZK110" + Hexa(CrcBitABit(kClePlanningEssai)) + "Service");
  EXPECT_EQ(p->GetNomService(),
            CreerParametresServicesNTServeurDonnees(Information.get(), nullptr, kClePlanningEssai)->GetNomService());
  const std::string voisine = "{6F9619FF-8B86-D011-B42D-00C04FC964FE}";
  EXPECT_NE(p->GetNomService(),
            CreerParametresServicesNTServeurDonnees(Information.get(), nullptr, voisine)->GetNomService());
  // Without leading zeros: the empty key's CRC is 0.
  EXPECT_EQ(CreerParametresServicesNTServeurDonnees(Information.get(), nullptr, "")->GetNomService(),
            "SERVEURZK1100Service");
  EXPECT_EQ(p->GetDescriptionService(),
            "Serveur Zekora. Gestion de plannings annuels pour l'enseignement supérieur et la formation.");
  EXPECT_EQ(p->GetGroupe(), "Zekora");
  EXPECT_TRUE(p->GetDependances().empty());
  // Without a user base the server name is the key.
  EXPECT_EQ(p->GetTitreService(), std::string("Serveur ZK110 ") + kClePlanningEssai);
}

TEST_F(ParametresServiceNT, ArgumentsSeparesPourLUnite) {
  for (const std::string& cle : {std::string(kClePlanningEssai), std::string()}) {
    const TRef<IParametresServicesNT> p = CreerParametresServicesNTServeurDonnees(Information.get(), nullptr, cle);
    auto* service = dynamic_cast<TParametresServiceNT*>(p.get());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetArguments(), (std::vector<std::string>{"-Serveur", cle}));
    // The unit writer splits the line back into the same argv elements.
    EXPECT_EQ(DecouperArguments(p->GetLigneDeCommande()), service->GetArguments()) << p->GetLigneDeCommande();
  }
  EXPECT_EQ(JoindreArgumentsService({"-Serveur", "a b", ""}), "-Serveur \"a b\" \"\"");
  EXPECT_THROW(JoindreArgumentsService({"a\"b"}), EArgumentException);
  EXPECT_THROW(JoindreArgumentsService({"a\nExecStart=x"}), EArgumentException);
}

TEST_F(ParametresServiceNT, CleRefuseeSiCeNEstPasUnGuid) {
  for (const char* cle : {"a/../b", "\"x\"", "{6F9619FF-8B86-D011-B42D-00C04FC964FF} -svc", "Lycée"})
    EXPECT_THROW(CreerParametresServicesNTServeurDonnees(Information.get(), nullptr, cle), EArgumentException) << cle;
}

TEST_F(ParametresServiceNT, NomAfficheDepuisLaBaseUtilisateurs) {
  tests::DossierTemporaire dossier;
  tests::TCleInstallationEssai cleInstallation{dossier.Chemin()};
  tests::TBaseUTIEssai base;
  base->CreerArticlesInitiaux(false);
  base.Serveurs()->SetMonoServeur(false);
  uint32_t numero = 0;
  base.Service<IServiceServeurDonnees>()->Creer("Lycée Condorcet", numero);
  TypeServeurDonnees serveur = *base.Serveurs()->Contenu(numero);
  serveur.GUID = kClePlanningEssai;
  base.Serveurs()->Modifier(numero, serveur);
  const auto gestion = CreerRef<tests::TBaseEnregistree>(base.Xi.get());

  EXPECT_EQ(
      CreerParametresServicesNTServeurDonnees(Information.get(), gestion.get(), kClePlanningEssai)->GetTitreService(),
      "Serveur ZK110 Lycée Condorcet");
  EXPECT_EQ(CreerParametresServicesNTServeurDonnees(Information.get(), gestion.get(), "")->GetTitreService(),
            "Serveur ZK110 en cours de dev");
  const TRef<IParametresServicesNT> inconnu = CreerParametresServicesNTServeurDonnees(
      Information.get(), gestion.get(), "{00000000-0000-0000-0000-000000000001}");
  EXPECT_EQ(Message([&] { inconnu->GetTitreService(); }),
            "TParametresServicesNTServeurDonnees : Serveur de données introuvable");
  EXPECT_EQ(inconnu->GetNomService(),
            "SERVEURZK110" + Hexa(CrcBitABit("{00000000-0000-0000-0000-000000000001}")) + "Service");
}

TEST_F(ParametresServiceNT, InstanciateurDuLanceur) {
  EXPECT_FALSE(GetInstanciateurParametresServiceNT());
  const auto instanciateur =
      CreerRef<TInstanciateurParametresServiceNTServeurZKModeLanceur>(Information.get(), nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInstanciateurParametresServiceNT::IID, static_cast<IInstanciateurParametresServiceNT*>(instanciateur.get()));
  const TRef<IInstanciateurParametresServiceNT> lu = GetInstanciateurParametresServiceNT();
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->CreerParametresServiceNT(kClePlanningEssai)->GetNomService(),
            "SERVEURZK110" + Hexa(CrcBitABit(kClePlanningEssai)) + "Service");
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurParametresServiceNT::IID);
  EXPECT_FALSE(GetInstanciateurParametresServiceNT());
}

}  // namespace
}  // namespace korvo
