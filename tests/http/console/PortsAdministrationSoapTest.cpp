// The console's administration ports through the SOAP run time: registered in the order of their names with their
// remotable exceptions, and called with envelopes as a client sends them (encoded with and without xsi:type, an
// encoded array of categories, literal), over the real journal and doubles of the server.
#include <gtest/gtest.h>

#include <string>

#include "AdminJournalEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "ListeBasesEssai.h"
#include "ServeurDouble.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/console/ImplAdminServeurJournalEvenement.h"
#include "http/console/ImplAuxSWEtatServeur.h"
#include "http/soap/InvocateurSoap.h"

namespace korvo::tests {
namespace {

std::string Enveloppe(const std::string& port, const std::string& methode, const std::string& arguments,
                      bool soap12 = false) {
  return std::string("<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"") +
         (soap12 ? kEspaceEnveloppeSoap12 : kEspaceEnveloppeSoap11) +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
         " xmlns:enc=\"" +
         (soap12 ? kEspaceEncodageSoap12 : kEspaceEncodageSoap11) + "\"><e:Body><p:" + methode + " xmlns:p=\"" +
         kEspaceInterfacesAdminServeur + port + "\">" + arguments + "</p:" + methode + "></e:Body></e:Envelope>";
}

class PortsAdministrationSoap : public ::testing::Test {
 protected:
  PortsAdministrationSoap() { EnregistrerPortsAdministrationServeur(Registre, kOptionSoapAvecEspaceDeNoms); }
  // The answer, which must parse.
  TReponseSoap Envoyer(const std::string& corps, TVersionSoap version = TVersionSoap::Soap11) {
    TReponseSoap r = Invocateur.Dispatcher({}, corps, version);
    EXPECT_EQ(TDocumentXml::ErreurAnalyse(r.Texte), "") << r.Texte;
    return r;
  }
  TRegistreSoap Registre;
  TInvocateurSoap Invocateur{Registre};
};

TEST_F(PortsAdministrationSoap, PortsEtWsdl) {
  std::vector<std::string> suffixes;
  for (const auto& p : Registre.Ports()) suffixes.push_back(p->Suffixe);
  EXPECT_EQ(suffixes, (std::vector<std::string>{"-PortAntiVirus", "-PortEtatServeur", "-PortGestionUtilisateurs",
                                                "-PortHistoriqueAdministration",
                                                "-PortParametresConnexionServiceNTClient", "-PortParametresSecurite",
                                                "-PortPublicationServeur", "-PortSurveillanceServeur"}));
  const std::string wsdl = Registre.Wsdl("/zk/administration/serveur");
  for (const char* attendu :
       {"urn:ZKSvcAdminServeur-PortEtatServeur#GetInfosEtatServeur", "RequeteGetJournal", "ReponseGetClientsConnectes",
        "TInfosClientConnecte", "TypeStatutClientConnecte", "SCC_DemandeAutomatique", "REMotDePasseNonValide",
        "REDesactivationImpossibleClientsConnectes", "REMiseEnServiceImpossibleMdpSPRNonValide",
        "https://{RequestHost}/zk/administration/serveur/HistoriqueAdministration"})
    EXPECT_NE(wsdl.find(attendu), std::string::npos) << attendu;
  EXPECT_EQ(TDocumentXml::ErreurAnalyse(wsdl), "");
}

// The journal port over the real journal: an event added, then read back through an encoded array of categories,
// with and without xsi:type, in SOAP 1.1 and 1.2.
TEST_F(PortsAdministrationSoap, Historique) {
  DossierTemporaire dossier;
  TRef<TAdminServeurJournalEvenement> journal = CreerRef<TAdminServeurJournalEvenement>(dossier.Chemin());
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                     static_cast<IAdminJournalEvenement*>(journal.get()));
  EXPECT_FALSE(Envoyer(Enveloppe("-PortHistoriqueAdministration", "AjouterEvenement",
                                 "<ACategorie xsi:type=\"xsd:string\">HIST</ACategorie><AStatut>0</AStatut>"
                                 "<AMessage>Sauvegarde &lt;manuelle&gt;</AMessage>"))
                   .Faute);
  for (const bool soap12 : {false, true})
    for (const std::string& tableau :
         {std::string("<ACategories xsi:type=\"enc:Array\" enc:arrayType=\"xsd:string[1]\"><item "
                      "xsi:type=\"xsd:string\">HIST</item></ACategories>"),
          std::string("<ACategories><item>HIST</item></ACategories>")}) {
      const TReponseSoap r =
          Envoyer(Enveloppe("-PortHistoriqueAdministration", "GetJournal", tableau + "<AIndex>0</AIndex>", soap12),
                  soap12 ? TVersionSoap::Soap12 : TVersionSoap::Soap11);
      ASSERT_FALSE(r.Faute) << r.Texte;
      auto reponse = TDocumentXml::Charger(r.Texte);
      const TNoeudXml retour = reponse->Noeud().SelectionnerUn("//*[local-name()='return']");
      ASSERT_TRUE(retour) << r.Texte;
      auto page = TDocumentXml::Charger(retour.Texte());
      const auto messages = page->Noeud().Selectionner("/ROOT/EVENTS/EVENT/MESSAGE");
      ASSERT_EQ(messages.size(), 2u);
      EXPECT_EQ(messages[0].Texte(), "Redémarrage du serveur");
      EXPECT_EQ(messages[1].Texte(), "Sauvegarde <manuelle>");
    }
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
}

// Faults: a remotable exception by its class name, a missing worker named, an unknown method.
TEST_F(PortsAdministrationSoap, Fautes) {
  TAdminJournalEssai journal;
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                     static_cast<IAdminJournalEvenement*>(&journal));
  const struct {
    std::string corps;
    std::string attendu;
  } cas[] = {
      {Enveloppe("-PortGestionUtilisateurs", "SetMotDePasseSPR", "<AMotDePasse>court</AMotDePasse>"),
       "REMotDePasseNonValide"},
      {Enveloppe("-PortPublicationServeur", "MettreEnService", "<AContexte/>"),
       "aucun composant n'implémente IAuxSWPublicationServeur"},
      {Enveloppe("-PortPublicationServeur", "ArreterMiseEnService",
                 "<AContexte><ForcerArret>true</ForcerArret></AContexte>"),
       "aucun composant n'implémente IAuxSWPublicationServeur"},
      {Enveloppe("-PortEtatServeur", "Supprimer", ""), "Méthode inconnue \"Supprimer\""},
  };
  for (const auto& c : cas) {
    const TReponseSoap r = Envoyer(c.corps);
    EXPECT_TRUE(r.Faute);
    EXPECT_NE(r.Texte.find(c.attendu), std::string::npos) << r.Texte;
  }
  EXPECT_TRUE(journal.Entrees.empty());
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
}

// The state port's records, enumerations by name, dates, and an array of records, rpc/literal as well.
TEST_F(PortsAdministrationSoap, EtatServeur) {
  TServeurDouble serveur;
  serveur.Actif = true;
  TypeClientIP client;
  client.IdentConnexion = 12;
  client.Statut = DemandeAdmin;
  client.GenreClient = GP_ServiceWeb;
  client.HeureConnexion = EncoderDateHeure(2026, 3, 9, 8, 5, 0, 0);
  client.Host = "poste <a>";
  serveur.Clients = {client};
  TRef<TListeBasesEssai> liste = CreerRef<TListeBasesEssai>(nullptr);
  TRef<TAuxSWEtatServeur> etat = CreerRef<TAuxSWEtatServeur>();
  TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(&serveur));
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IAuxSWEtatServeur::IID,
                                                     static_cast<IAuxSWEtatServeur*>(etat.get()));
  for (const uint16_t options :
       {kOptionSoapAvecEspaceDeNoms, uint16_t(kOptionSoapAvecEspaceDeNoms | kOptionSoapDocument)}) {
    Registre.Vider();
    EnregistrerPortsAdministrationServeur(Registre, options);
    const TReponseSoap infos = Envoyer(Enveloppe("-PortEtatServeur", "GetInfosEtatServeur", ""));
    ASSERT_FALSE(infos.Faute) << infos.Texte;
    for (const char* attendu : {">true</Actif>", ">false</BaseChargee>", "NomBaseChargee", ">false</ModeExclusif>"})
      EXPECT_NE(infos.Texte.find(attendu), std::string::npos) << attendu << "\n" << infos.Texte;
    const TReponseSoap clients = Envoyer(Enveloppe("-PortEtatServeur", "GetClientsConnectes", ""));
    ASSERT_FALSE(clients.Faute) << clients.Texte;
    for (const char* attendu : {">12</IdentConnexion>", ">SCC_DemandeAdmin</Statut>", ">GC_ServiceWeb</Genre>",
                                ">GP_Tcp</Protocole>", ">poste &lt;a&gt;</Poste>", ">2026-03-09T08:05:00"})
      EXPECT_NE(clients.Texte.find(attendu), std::string::npos) << attendu << "\n" << clients.Texte;
  }
  for (const TGUID& guid : {IServeur::IID, IListeNetBases::IID, IAuxSWEtatServeur::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(guid);
}

}  // namespace
}  // namespace korvo::tests
