// SOAP requests over the test port and the administration ports: the input's first byte picks the SOAPAction and
// Content-Type headers (bits 0 to 2), the literal registration of the test port (bit 3) or the administration ports
// (bit 4); the rest is the posted body; the handler reads, dispatches and writes. Every answer must be well-formed XML.
// The administration ports work over stand-ins: the data-server rows of a user base in memory, a base-file worker and
// the backup and archive doubles that write nothing, the security settings over a black list without a parameters
// file, a stop that is only counted and a scan client without network.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ArchivageSauvegardeEssai.h"
#include "BaseUTIEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "PortSoapEssai.h"
#include "ServeurDouble.h"
#include "http/EchangeConnexionHttp.h"
#include "http/console/SWAntiVirus.h"
#include "http/console/SWArchivageSauvegarde.h"
#include "http/console/SWDebogage.h"
#include "http/console/SWGestionFichierBase.h"
#include "http/console/SWGestionFichierBaseZK.h"
#include "http/console/SWInfosServeurDonnees.h"
#include "http/console/SWParametresSecurite.h"
#include "http/soap/TraitementRequeteSoap.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/ImplAuxSWGestionFichierBase.h"
#include "serveur/ParametreSecuriteClientServeur.h"

namespace {

using namespace korvo;

// The stop counted instead of ending the loop.
class TDebogageFuzz : public TObjetInterfacable, public virtual ISWDebogage {
  KORVO_CLASSE(TDebogageFuzz, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWDebogage)
 public:
  TDebogageFuzz() : TObjetInterfacable(true) {}
  void ArreterServeur() override { ++Arrets; }
  static inline uint64_t Arrets = 0;
};

// The port's own checks and journal line; no name resolved, and a self-test that accepts an odd port only.
class TAntiVirusFuzz : public TSWAntiVirus {
  KORVO_CLASSE(TAntiVirusFuzz, TSWAntiVirus)
 protected:
  void ResoudreServeur(TypeParametresSse& parametres, const std::string& nom) override { parametres.FNomServeur = nom; }
  void TesterServeur(const TypeParametresSse& parametres) override {
    if (parametres.FInterrogerServeur && parametres.FPortTcpServeur % 2 == 0) throw Exception("non détecté");
  }
};

// A base-file worker that touches no file: a new base without forcing exists already, the other actions refuse
// with a message or do nothing, the copy is a few bytes.
class TAuxFichierBaseFuzz : public TObjetInterfacable, public virtual IAuxSWGestionFichierBase {
  KORVO_CLASSE(TAuxFichierBaseFuzz, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAuxSWGestionFichierBase)
 public:
  TAuxFichierBaseFuzz() : TObjetInterfacable(false) {}
  void NouvelleBase(const std::string& nom, bool forcer) override {
    if (!forcer) throw REFichierDejaExistant("Le fichier " + nom + " existe déjà");
  }
  void ChargerBase(const std::string& chemin) override { Refuser(chemin); }
  void Enregistrer() override {}
  void EnregistrerSous(const std::string&) override {}
  void Renommer(const std::string& chemin, const std::string&) override { Refuser(chemin); }
  std::vector<uint8_t> EcrireCopieBase() override { return {'Z', 'e', 'k', 0, 0xFF}; }
  std::string GetBases(const std::vector<std::string>& categories) override {
    std::string s = "<BASES>";
    for (const std::string& c : categories) s += c;
    return s + "</BASES>";
  }
  std::string GetCarteIdentiteBase(const std::string& chemin) override { return chemin; }
  void GererRepertoire(const std::string&, const std::string&, const std::string& chemin) override { Refuser(chemin); }
  void SupprimerRepertoire(const std::string&) override {}
  void SupprimerBase(const std::string& chemin) override { Refuser(chemin); }
  void RemplacerBaseCourante(const std::string& chemin, const std::string&, const std::string&) override {
    Refuser(chemin);
  }
  void GererErreurBaseCourante(const std::string&) override {}
  void GetInfosDeconnexionAutomatique(bool& activation, uint32_t& delai) override {
    activation = false;
    delai = 0;
  }
  void FabriquerZipPreparationAnneeSuivante(bool) override {}
  std::string TelechargerBase(const std::string& nom, TStream&) override {
    Refuser(nom);
    return {};
  }
  bool PreparerNouvelleBase(TPileActions&) override { return false; }

 private:
  [[noreturn]] static void Refuser(const std::string& chemin) { throw Exception("Répertoire inexistant " + chemin); }
};

struct TContexte {
  TContexte() {
    tests::EnregistrerPortEssai(Registre);
    tests::EnregistrerPortEssai(RegistreLitteral, kOptionSoapDocument | kOptionSoapAvecEspaceDeNoms);

    TypeServeurDonnees ligne;
    ligne.GUID = "{6A0C2B1E-0000-4000-8000-000000000001}";
    ligne.NomSysteme = "serveur";
    ligne.NomPublie = "Lycée";
    ligne.Etat = ES_Lance;
    Utilisateurs.Serveurs()->CreerArticle(ligne);
    Utilisateurs.Xi->SetIdentifiantServeurDonneesCourant(ligne.GUID);
    Securite->Lier(&BlackListe, &Limitation);
    Ajouter(IGestionBaseUtilisateurs::IID, static_cast<IGestionBaseUtilisateurs*>(BaseEnregistree.get()));
    Ajouter(IAuxSWGestionFichierBase::IID, static_cast<IAuxSWGestionFichierBase*>(&FichierBase));
    Ajouter(IAdminParametresSecuriteClientServeur::IID,
            static_cast<IAdminParametresSecuriteClientServeur*>(Securite.get()));
    Ajouter(IServeur::IID, static_cast<IServeur*>(&Serveur));
    Ajouter(IAdminGestionArchivageSauvegarde::IID, static_cast<IAdminGestionArchivageSauvegarde*>(&Archivage));
    Ajouter(IModeleSauvegardeArchivage::IID, static_cast<IModeleSauvegardeArchivage*>(&Modele));

    const uint16_t options = kOptionSoapAvecEspaceDeNoms;
    const char* espace = kEspaceInterfacesAdminServeur;
    Admin.EnregistrerPort<ISWInfosServeurDonnees, TSWInfosServeurDonnees>(espace, "-PortInfosServeurDonnees", options);
    Admin.EnregistrerPort<ISWGestionFichierBase, TSWGestionFichierBase>(espace, "-PortGestionFichierBase", options);
    Admin.EnregistrerException<REFichierDejaExistant>();
    Admin.EnregistrerException<REFichierDejaExistantAvecDate>();
    Admin.EnregistrerPort<ISWGestionFichierBaseZK, TSWGestionFichierBaseZK>(espace, "-PortGestionFichierBaseZK",
                                                                            options);
    Admin.EnregistrerPort<ISWParametresSecurite, TSWParametresSecurite>(espace, "-PortParametresSecurite", options);
    Admin.EnregistrerPort<ISWParametresConnexionServiceNTClient, TSWParametresConnexionServiceNTClient>(
        espace, "-PortParametresConnexionServiceNTClient", options);
    Admin.EnregistrerPort<ISWArchivageSauvegarde, TSWArchivageSauvegarde>(espace, "-PortArchivageSauvegarde", options);
    Admin.EnregistrerPort<ISWDebogage, TDebogageFuzz>(espace, "-PortDebogage", options);
    Admin.EnregistrerPort<ISWAntiVirus>(espace, "-PortAntiVirus", options,
                                        [] { return TRef<ISWAntiVirus>(CreerRef<TAntiVirusFuzz>()); });
  }
  void Ajouter(const TGUID& guid, IInterface* objet) {
    TSingletonDictionnaireExtensions::AjouterExtension(guid, objet);
  }

  TRegistreSoap Registre;
  TRegistreSoap RegistreLitteral{kEspaceTypesAdminServeur, "Litteral"};
  TInvocateurSoap Invocateur{Registre};
  TInvocateurSoap InvocateurLitteral{RegistreLitteral};
  TTraitementRequeteSoap Traitement{&Invocateur};
  TTraitementRequeteSoap TraitementLitteral{&InvocateurLitteral};

  tests::TBaseUTIEssai Utilisateurs;
  TRef<tests::TBaseEnregistree> BaseEnregistree{CreerRef<tests::TBaseEnregistree>(Utilisateurs.Xi.get())};
  TAuxFichierBaseFuzz FichierBase;
  TClassBlackListageClientServeur BlackListe;
  TClassLimitationDemandeDePresence Limitation;
  TProprio<TParametreSecuriteClientServeur> Securite{CreerProprio<TParametreSecuriteClientServeur>(nullptr, false)};
  tests::TServeurDouble Serveur;
  tests::TAdminArchivageSauvegardeEssai Archivage;
  tests::TModeleSauvegardeArchivageEssai Modele;
  TRegistreSoap Admin{kEspaceTypesAdminServeur, "ZKAdminServeur"};
  TInvocateurSoap InvocateurAdmin{Admin};
  TTraitementRequeteSoap TraitementAdmin{&InvocateurAdmin};
};

constexpr const char* kEntetes[] = {
    "Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"urn:ZKSvcEssai-PortEssai#Saluer\"\r\n",
    "Content-Type: application/soap+xml; charset=utf-8; action=\"urn:ZKSvcEssai-PortEssai#Additionner\"\r\n",
    "Content-Type: text/xml\r\n",
    "Content-Type: application/soap+xml; action=\"urn:ZKSvcEssai-PortEssai\r\n",
    "SOAPAction: urn:inconnu#X\r\n",
    "",
    "Content-Type: text/xml\r\nSOAPAction:   \"urn:ZKSvcEssai-PortEssai#Renvoyer\"\r\n",
    "Content-Type: application/soap+xml\r\nSOAPAction: \"\"\r\n",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitialiserFondation();
  plateforme::EnregistrerThreadPrincipal();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TContexte contexte;
  if (size == 0) return 0;
  const uint8_t choix = data[0];
  const std::string corps(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string brut = std::string("POST /zk/x HTTP/1.1\r\nHost: h\r\n") + kEntetes[choix % 8] +
                           "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
  auto echange = CreerProprio<TEchangeConnexionHttp>("/zk");
  if (echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 24) !=
      TypeResultatLectureRequete::Complete)
    return 0;
  echange->DecoderRequete(true);
  echange->SetStatut(200);
  TTraitementRequeteSoap& traitement = (choix & 16)  ? contexte.TraitementAdmin
                                       : (choix & 8) ? contexte.TraitementLitteral
                                                     : contexte.Traitement;
  traitement.VerifierEtComposerReponse(echange.get());
  contexte.Archivage.Appels.clear();
  contexte.Modele.Appels.clear();
  const std::string reponse = echange->GetTexteReponse();
  if (!TDocumentXml::ErreurAnalyse(reponse).empty()) std::abort();
  return 0;
}
