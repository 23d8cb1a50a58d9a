// The console's administration ports through the SOAP run time: registered in the order of their names with their
// remotable exceptions, and called with envelopes as a client sends them (encoded with and without xsi:type, an
// encoded array of categories, literal), over the real journal and doubles of the server.
#include <gtest/gtest.h>

#include <string>

#include "AdminJournalEssai.h"
#include "ArchivageSauvegardeEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "ListeBasesEssai.h"
#include "ServeurDouble.h"
#include "bases/NetBase.h"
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
  EXPECT_EQ(suffixes,
            (std::vector<std::string>{
                "-PortAntiVirus", "-PortArchivageSauvegarde", "-PortDebogage", "-PortEtatServeur",
                "-PortGestionFichierBase", "-PortGestionFichierBaseZK", "-PortGestionUtilisateurs",
                "-PortHistoriqueAdministration", "-PortInfosServeurDonnees", "-PortParametresConnexionServiceNTClient",
                "-PortParametresSecurite", "-PortPublicationServeur", "-PortSurveillanceServeur"}));
  const std::string wsdl = Registre.Wsdl("/zk/administration/serveur");
  for (const char* attendu : {"urn:ZKSvcAdminServeur-PortEtatServeur#GetInfosEtatServeur",
                              "RequeteGetJournal",
                              "ReponseGetClientsConnectes",
                              "TInfosClientConnecte",
                              "TypeStatutClientConnecte",
                              "SCC_DemandeAutomatique",
                              "REMotDePasseNonValide",
                              "REDesactivationImpossibleClientsConnectes",
                              "REMiseEnServiceImpossibleMdpSPRNonValide",
                              "https://{RequestHost}/zk/administration/serveur/HistoriqueAdministration",
                              "urn:ZKSvcAdminServeur-PortArchivageSauvegarde#SetInfosArchivage",
                              "TInfosSauvegardeArchivage",
                              "TModeleArchivage",
                              "TModeleSauvegarde",
                              "urn:ZKSvcAdminServeur-PortDebogage#ArreterServeur",
                              "urn:ZKSvcAdminServeur-PortInfosServeurDonnees#SetPortTcpPublicServeurDonnees",
                              "TParametresPublication",
                              "TInfosServeurDonnees",
                              "https://{RequestHost}/zk/administration/serveur/InfosServeurDonnees",
                              "urn:ZKSvcAdminServeur-PortGestionFichierBase#EcrireCopieBase",
                              "TContexteNouvelleBase",
                              "TInfosRenommer",
                              "TInfosEnregistrerSous",
                              "TInfosDeconnexionAutomatique",
                              "REFichierDejaExistant",
                              "REFichierDejaExistantAvecDate",
                              "urn:ZKSvcAdminServeur-PortGestionFichierBaseZK#NouvelleBaseZK",
                              "TParametresGrilleHoraire",
                              "TJourOuvre",
                              "TypeGenreJourZK",
                              "ZK_Dimanche"})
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

// The backup and archive port's records both ways, rpc/encoded and rpc/literal: the plans read out, a plan and the
// models read in (the values the worker and the model receive), and a request without Heure refused.
TEST_F(PortsAdministrationSoap, ArchivageSauvegardeAllerRetour) {
  TNetBase base;
  base.EntrerEtat(ENB_Chargee);
  TRef<TListeBasesEssai> liste = CreerRef<TListeBasesEssai>(&base);
  TAdminArchivageSauvegardeEssai ouvrier;
  TModeleSauvegardeArchivageEssai modele;
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminGestionArchivageSauvegarde::IID,
                                                     static_cast<IAdminGestionArchivageSauvegarde*>(&ouvrier));
  TSingletonDictionnaireExtensions::AjouterExtension(IModeleSauvegardeArchivage::IID,
                                                     static_cast<IModeleSauvegardeArchivage*>(&modele));
  for (const uint16_t options :
       {kOptionSoapAvecEspaceDeNoms, uint16_t(kOptionSoapAvecEspaceDeNoms | kOptionSoapDocument)}) {
    Registre.Vider();
    EnregistrerPortsAdministrationServeur(Registre, options);
    ouvrier.Sauvegarde = {true, 24, "/sauv <1>", 3, {}};
    ouvrier.Archivage = {};
    ouvrier.Archivage.ArchivageActif = true;
    ouvrier.Archivage.HeureArchivage = TDateTime(90 / 1440.0);
    ouvrier.Archivage.NombreArchivesMax = 15;
    ouvrier.Archivage.RepertoireArchivage = "/archives";
    ouvrier.Archivage.AvecDocJoint = true;
    const TReponseSoap infos = Envoyer(Enveloppe("-PortArchivageSauvegarde", "GetInfos", ""));
    ASSERT_FALSE(infos.Faute) << infos.Texte;
    for (const char* attendu :
         {"<Sauvegarde", ">true</Active>", ">24</Frequence>", ">/sauv &lt;1&gt;</Destination>", "<Archivage",
          ">true</Actif>", ">01:30:00.000</Heure>", ">15</NbArchives>", ">false</AvecPhotos>",
          ">false</AvecLettresTypes>", ">true</AvecDocumentsJoints>", ">/archives</Destination>",
          ">false</ProblemeSauvegarde>", ">false</ProblemeArchivage>"})
      EXPECT_NE(infos.Texte.find(attendu), std::string::npos) << attendu << "\n" << infos.Texte;
    const TReponseSoap sauvegarde =
        Envoyer(Enveloppe("-PortArchivageSauvegarde", "SetInfosSauvegarde",
                          "<AInfos><Active>false</Active><Frequence>6</Frequence><Destination>/é</Destination>"
                          "</AInfos>"));
    ASSERT_FALSE(sauvegarde.Faute) << sauvegarde.Texte;
    EXPECT_NE(sauvegarde.Texte.find(">true</return>"), std::string::npos) << sauvegarde.Texte;
    EXPECT_EQ(ouvrier.Sauvegarde, (TypeParametresSauvegarde{false, 6, "/é", 3, {}}));
    const TReponseSoap archivage = Envoyer(Enveloppe(
        "-PortArchivageSauvegarde", "SetInfosArchivage",
        "<AInfos><Actif>false</Actif><Heure>23:45:00</Heure><NbArchives>4</NbArchives><AvecPhotos>true</AvecPhotos>"
        "<AvecLettresTypes>true</AvecLettresTypes><AvecDocumentsJoints>false</AvecDocumentsJoints>"
        "<Destination>/a2</Destination></AInfos>"));
    ASSERT_FALSE(archivage.Faute) << archivage.Texte;
    EXPECT_FALSE(ouvrier.Archivage.ArchivageActif);
    EXPECT_DOUBLE_EQ(ouvrier.Archivage.HeureArchivage.Valeur(), (23 * 60 + 45) / 1440.0);
    EXPECT_EQ(ouvrier.Archivage.NombreArchivesMax, 4);
    EXPECT_TRUE(ouvrier.Archivage.AvecPhoto && ouvrier.Archivage.AvecLettreType && !ouvrier.Archivage.AvecDocJoint);
    EXPECT_EQ(ouvrier.Archivage.RepertoireArchivage, "/a2");
    for (const std::string& sansHeure :
         {std::string("<AInfos><Actif>true</Actif></AInfos>"),
          std::string("<AInfos><Actif>true</Actif><Heure xsi:nil=\"true\"/></AInfos>"), std::string()}) {
      const TReponseSoap refus = Envoyer(Enveloppe("-PortArchivageSauvegarde", "SetInfosArchivage", sansHeure));
      EXPECT_TRUE(refus.Faute);
      EXPECT_NE(refus.Texte.find("L'heure d'archivage est obligatoire"), std::string::npos) << refus.Texte;
    }
    EXPECT_FALSE(ouvrier.Archivage.ArchivageActif);
    modele.Appels.clear();
    for (const auto& [methode, arguments] : std::vector<std::pair<std::string, std::string>>{
             {"SetModeleActif", "<AActif>true</AActif>"},
             {"SetModeleArchivage",
              "<AModele><Heure>90</Heure><NbArchives>10</NbArchives><AvecPhotos>true</AvecPhotos>"
              "<AvecLettresTypes>false</AvecLettresTypes><AvecDocumentsJoints>true</AvecDocumentsJoints>"
              "<Destination>/m</Destination></AModele>"},
             {"SetModeleSauvegarde",
              "<AModele><Frequence>12</Frequence><Destination>/s</Destination><PointInitial>360</PointInitial>"
              "</AModele>"}}) {
      const TReponseSoap r = Envoyer(Enveloppe("-PortArchivageSauvegarde", methode, arguments));
      EXPECT_FALSE(r.Faute) << r.Texte;
    }
    EXPECT_EQ(modele.Appels,
              (std::vector<std::string>{"Actif", "Archivage /m 10 D-P 0.0625", "Sauvegarde 12 /s 0.25"}));
  }
  for (const TGUID& guid :
       {IListeNetBases::IID, IAdminGestionArchivageSauvegarde::IID, IModeleSauvegardeArchivage::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(guid);
}

// The data-server information port's records read out over a real user base, and a write answered with the
// service's refusal.
TEST_F(PortsAdministrationSoap, InfosServeurDonnees) {
  TBaseUTIEssai base;
  TRef<TBaseEnregistree> enregistree = CreerRef<TBaseEnregistree>(base.Xi.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                     static_cast<IGestionBaseUtilisateurs*>(enregistree.get()));
  TypeServeurDonnees ligne;
  ligne.GUID = "{6A0C2B1E-0000-4000-8000-000000000001}";
  ligne.NomSysteme = "serveur-a";
  ligne.NomPublie = "Lycée <A>";
  ligne.ParametresPublication.PortTcpEcoute = "49500";
  ligne.ParametresPublication.AdressesIPLocale = {"10.0.0.1", "10.0.0.2"};
  ligne.ParametresPublication.DateDerniereUtilisation = EncoderDateHeure(2026, 9, 1, 7, 30, 0, 0);
  const uint32_t numero = base.Serveurs()->CreerArticle(ligne);
  base.Xi->SetIdentifiantServeurDonneesCourant(ligne.GUID);
  TypeServeurDonnees autre;
  autre.GUID = "{6A0C2B1E-0000-4000-8000-000000000002}";
  autre.NomSysteme = "serveur-b";
  autre.NomPublie = "Lycée B";
  base.Serveurs()->CreerArticle(autre);
  for (const uint16_t options :
       {kOptionSoapAvecEspaceDeNoms, uint16_t(kOptionSoapAvecEspaceDeNoms | kOptionSoapDocument)}) {
    Registre.Vider();
    EnregistrerPortsAdministrationServeur(Registre, options);
    const TReponseSoap infos = Envoyer(Enveloppe("-PortInfosServeurDonnees", "GetInfosServeurDonnees", ""));
    ASSERT_FALSE(infos.Faute) << infos.Texte;
    for (const char* attendu : {">{6A0C2B1E-0000-4000-8000-000000000001}</GUID>", ">serveur-a</NomSysteme>",
                                ">Lycée &lt;A&gt;</NomPublie>", "<ParametresPublication", ">49500</PortTcpEcoute>",
                                ">10.0.0.1</item>", ">10.0.0.2</item>", ">2026-09-01T07:30:00.000</DateDerniere"})
      EXPECT_NE(infos.Texte.find(attendu), std::string::npos) << attendu << "\n" << infos.Texte;
    const TReponseSoap parametres =
        Envoyer(Enveloppe("-PortInfosServeurDonnees", "GetParametresPublicationServeurDonnees", ""));
    ASSERT_FALSE(parametres.Faute) << parametres.Texte;
    EXPECT_NE(parametres.Texte.find(">49500</PortTcpEcoute>"), std::string::npos) << parametres.Texte;
  }
  const TReponseSoap port = Envoyer(
      Enveloppe("-PortInfosServeurDonnees", "SetPortTcpEcouteServeurDonnees", "<APortTcpEcoute>abc</APortTcpEcoute>"));
  EXPECT_FALSE(port.Faute) << port.Texte;
  const TReponseSoap refus =
      Envoyer(Enveloppe("-PortInfosServeurDonnees", "SetNomPublieServeurDonnees", "<ANomPublie>Lycée B</ANomPublie>"));
  EXPECT_TRUE(refus.Faute);
  EXPECT_NE(refus.Texte.find("doublon non autorisé sur le nom publié"), std::string::npos) << refus.Texte;
  TypeServeurDonnees relue;
  base.Serveurs()->LireSiExiste(numero, relue);
  EXPECT_EQ(relue.ParametresPublication.PortTcpEcoute, "abc");
  EXPECT_EQ(relue.NomPublie, "Lycée <A>");
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

}  // namespace
}  // namespace korvo::tests
