// Fuzz target of the remote calls of a served planning base's local services: every interface of its local-service
// registry (TProxiesServicesLocauxZK), over a small generated planning. The first two bytes pick a method of those
// interfaces; the third byte picks the caller (bit 0: a user of the
// administration group or a user of a consultation group granted every right, in a user base) and the annex data
// (the other bits: 0 gives "SIMULATION", n that many of the next bytes); the rest is read as the method's arguments.
// Every call is rolled back (simulation) or refused before it runs (other annex data). Refusals and read errors are
// expected; crashes, leaks, a transaction left open, a changed planning and a file left in the base's external-file
// folder (in a temporary folder) are not. The planning also holds the labels a whole guardian record and a whole link
// record name, a letterhead and the SMS template a whole absence reason names. Seeds: KORVO_GRAINES=<folder>
// fuzz_appel_service_entites -runs=0 writes there well-formed calls of the guardian, link, sent-letter, sent-SMS,
// letterhead and absence-reason services by the administrator, each named by the SHA-1 of its bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "ServicesFuzz.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/entites/ServiceZK_Entete.h"
#include "planning/entites/ServiceZK_MotifAbsence.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServiceZK_RelationEleveResponsable.h"
#include "planning/services/ServiceZK_Responsable.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/BinaryFormatter.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace {

using namespace korvo;

// The user base of the process: a user of the administration group, and a user of a consultation group granted
// every right, assigned on the served data server.
struct TUtilisateursFuzz {
  TUtilisateursFuzz() {
    Base->CreerArticlesInitiaux(false);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        static_cast<IGestionBaseUtilisateurs*>(Creer<tests::TBaseEnregistree>(Base.Xi.get()).release()));
    TypeConnexionAutoriseeGenreClientMetier connexion;
    TypeDroitsGenreClientMetier droits;
    droits[GCM_VESK] = DroitsEnTableauOctets(TousLesDroits());
    uint32_t consultation = 0;
    Base.Service<IServiceGroupeUtilisateurs>()->Creer(GA_Consult, "Consultation fuzz", connexion, droits, consultation);
    Administrateur = Utilisateur("admin", Base.Groupes()->NumeroGroupeAdministration());
    Consultation = Utilisateur("consult", consultation);
  }
  // The identifier of a new user of that group.
  uint32_t Utilisateur(const std::string& ALogin, uint32_t AGroupe) {
    uint32_t numero = 0, affectation = 0;
    Base.Service<IServiceUtilisateur>()->Creer("", ALogin, "", TypeLoginChiffre::De(ALogin), GU_Standard, numero);
    Base.Service<IServiceAffectationUtilisateur>()->Creer(Base.Serveurs()->NumeroServeurNonSupprimable(), numero,
                                                          AGroupe, affectation);
    return Base.Utilisateurs()->Contenu(numero)->Ident;
  }
  tests::DossierTemporaire Dossier;
  tests::TCleInstallationEssai Cle{Dossier.Chemin()};
  tests::TBaseUTIEssai Base;
  uint32_t Administrateur = 0, Consultation = 0;
};

struct TServeurFuzz {
  TServeurFuzz() {
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((Dossier / "Lycee.zek").string());
    GenererPlanning(*Xi, TProfilPlanning::Echelle(40));
    Labels.Situation = Xi->XiSituation->CreerArticle(TypeSituation{0, "Marié"});
    Labels.Profession = Xi->XiProfession->CreerArticle(TypeProfession{0, "Boulanger"});
    Labels.LienParente = Xi->XiLienParente->CreerArticle(TypeLienParente{0, "Oncle"});
    Labels.Pays = Xi->XiPays->CreerArticle(TypePays{0, "BE", "Belgique", "Belge"});
    Labels.Province = Xi->XiProvince->CreerArticle(TypeProvince{0, "Liège"});
    Labels.Ville = Xi->XiLieu->CreerArticle(TypeLieu{0, Labels.Pays, "Spa"});
    TypeEnteteCP entete;
    Xi->XiEntete->InitialiserArticle(entete);
    entete.Libelle = "Lycée";
    Labels.Entete = Xi->XiEntete->CreerArticle(entete);
    TypeSMSTypeCP sms;
    Xi->XiSMSType->InitialiserArticle(sms);
    sms.Libelle = "Absence";
    sms.Texte = "Votre enfant est absent.";
    Labels.SMSType = Xi->XiSMSType->CreerArticle(sms);
    Empreinte = EmpreintePlanning(*Xi);
    TRef<ISourceUtilisateurs> source(CreerRef<TSourceUtilisateursBaseUTI>(Utilisateurs.Base.Xi.get()));
    Liste = Creer<TProxiesServicesLocauxZK>(Xi.get(), &Net, source);
    Utilisateur = fuzz::InscrireUtilisateurConnecte(source);
    Methodes = fuzz::MethodesDesServices(*Liste, [](const TGUID&) { return true; });
  }
  TUtilisateursFuzz Utilisateurs;
  tests::DossierTemporaire Dossier;  // the external files' roots
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Fuzz", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};  // the served base is the current one
  uint64_t Empreinte = 0;
  std::unique_ptr<TProxiesServicesLocauxZK> Liste;
  TRef<TGestionUtilisateurConnecte> Utilisateur;
  std::vector<std::pair<TGUID, int32_t>> Methodes;
  struct {
    uint32_t Situation = 0, Profession = 0, LienParente = 0, Pays = 0, Province = 0, Ville = 0, Entete = 0, SMSType = 0;
  } Labels;
};

TServeurFuzz& Serveur() {
  static TServeurFuzz* serveur = [] {
    plateforme::EnregistrerThreadPrincipal();
    InitialiserRequetesPlanning();  // before the base: its queries
    return new TServeurFuzz();
  }();
  // The server outlives the run (the extensions hold its objects); its temporary folders do not.
  static const bool nettoyage = [] {
    return std::atexit([] {
             std::error_code ec;
             std::filesystem::remove_all(serveur->Dossier.Chemin(), ec);
             std::filesystem::remove_all(serveur->Utilisateurs.Dossier.Chemin(), ec);
           }) == 0;
  }();
  std::ignore = nettoyage;
  return *serveur;
}

// A client of I whose calls become seeds: the two bytes that select the method, the caller byte (the administrator,
// the simulation annex), then the arguments as a client writes them, in a file named by their SHA-1.
template <class I>
class TEcritureGraine : public TTransfertParPile {
 public:
  std::filesystem::path Dossier;

 protected:
  void AppelerMethode(int32_t indice, TypeCadreAppel pile) override {
    TServeurFuzz& serveur = Serveur();
    const auto methode = std::find(serveur.Methodes.begin(), serveur.Methodes.end(), std::pair(I::IID, indice));
    if (methode == serveur.Methodes.end()) throw Exception("graine : méthode absente des services");
    const auto choix = static_cast<size_t>(methode - serveur.Methodes.begin());
    TypeOctets octets = {static_cast<uint8_t>(choix & 0xFF), static_cast<uint8_t>(choix >> 8), 0};
    TAppelServiceInvocable appel(*InfoServiceInvocable<I>()->GetInfoMethodeDIndice(indice));
    appel.CapturerEntrees(pile);
    TMemoryStream flux;
    {
      auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
      f->SetContexteSerialisation(serveur.Net.GetContexteSerialisation().get());
      appel.EcrireEntrees(f.get());
    }
    const TypeOctets arguments = flux.Bytes();
    octets.insert(octets.end(), arguments.begin(), arguments.end());
    uint8_t empreinte[20];
    CalculerEmpreinte(CALG_SHA1, octets.data(), octets.size(), sizeof empreinte, empreinte);
    std::string nom = OctetsEnHexa(empreinte, sizeof empreinte);
    std::transform(nom.begin(), nom.end(), nom.begin(),
                   [](char c) { return c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c; });
    std::ofstream(Dossier / nom, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  }
};

template <class I>
TRef<I> Graines(const std::filesystem::path& ADossier) {
  auto* client = Creer<ImplementationDe<I, TEcritureGraine<I>>>().release();
  client->Dossier = ADossier;
  return TRef<I>(client);
}

// A whole guardian (every field filled) created and written over the first one, a whole link of the second student
// to the first guardian, a sent letter and a sent SMS to that guardian about that student; a whole letterhead created
// and written over the planning's one, a whole absence reason created.
void EcrireGraines(const std::filesystem::path& ADossier) {
  std::filesystem::create_directories(ADossier);
  TServeurFuzz& s = Serveur();
  TBaseXiZK& xi = *s.Xi;
  const std::vector<uint32_t> eleves = xi.XiEleve->Numeros().Items(),
                              responsables = xi.XiResponsable->Numeros().Items();
  if (eleves.size() < 2 || responsables.empty()) throw Exception("graine : planning sans élèves ni responsables");
  const uint32_t eleve = eleves[1], responsable = responsables[0];
  const TypeEleve& e = *xi.XiEleve->Contenu(eleve);
  const TypeResponsable& r = *xi.XiResponsable->Contenu(responsable);

  TypeResponsable entier;
  entier.Ident = r.Ident;
  entier.Nom = "Lemaire";
  entier.Prenoms = "Anne Sophie";
  entier.Adresse = {"3 rue des Écoles", "Bâtiment B",  "Appartement 12", "BP 7", "4900",
                    s.Labels.Ville,     s.Labels.Pays, s.Labels.Province};
  entier.EMail = "anne.lemaire@exemple.fr";
  entier.NumeroSituation = s.Labels.Situation;
  entier.NumeroCivilite = e.NumeroCivilite != 0 ? e.NumeroCivilite : xi.XiCivilite->Numeros().Items().front();
  entier.TelephoneFixe = "0472000000";
  entier.PortableModifie = true;
  entier.TelephonePortable = {"33", "0612345678"};
  entier.TelephoneBureau = "0478000000";
  entier.SMSAutorise = true;
  entier.DestinataireEnvoiInfo = true;
  entier.NumeroProfession = s.Labels.Profession;
  uint32_t cree = 0;
  Graines<IServiceResponsable>(ADossier)->CreerSurModele(entier, cree);
  Graines<IServiceResponsable>(ADossier)->Modifier(responsable, entier);

  TypeRelationEleveResponsable lien{0, eleve, responsable, 2, s.Labels.LienParente, true, true};
  Graines<IServiceRelationEleveResponsable>(ADossier)->CreerSurModele(lien, cree);

  const std::string nomResponsable = r.Nom + " " + r.Prenoms;
  std::ignore = Graines<IServiceLettreEnvoyee>(ADossier)->Creer(
      "convocation.pdf", {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n'}, GI_Parent, nomResponsable, responsable,
      GI_Etudiant, e.Nom, "2nde A", eleve, CM_Absence, TDateTime(46000.5), "Convocation", 0, 0,
      MediaLettreEnvoyee({MLE_Lettre, MLE_Courriel}), cree);
  std::ignore = Graines<IServiceSMSEnvoye>(ADossier)->Creer("", TDateTime(46000.5), GI_Etudiant, e.Nom, "2nde A", eleve,
                                                            GI_Parent, nomResponsable, "+33612345678", responsable,
                                                            "Absence", 0, "Absence ce matin", cree);

  TypeEnteteCP tete;
  tete.Libelle = "Lycée Jean Moulin";
  tete.AfficherLeLogo = true;
  tete.TailleR = 120;
  tete.TailleB = 80;
  tete.AfficherLeTexte = true;
  tete.Proportions = true;
  tete.AffichageADroite = true;
  tete.AffichageCadre = true;
  tete.Texte = {"Lycée Jean Moulin", "3 rue des Écoles", "69001 Lyon", "04 72 00 00 00", "secretariat@exemple.fr"};
  tete.AutorisationTexte = {true, true, false, true, false};
  tete.Police = {"Arial", "Times New Roman"};
  tete.Height = {14, 10, 10, 9, 9};
  tete.Style = {1, 0, 2, 0, 4};
  tete.Couleur = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x808080};
  tete.AlignementTexte = at_Centre;
  tete.Logo = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'};
  Graines<IServiceEntete>(ADossier)->CreerSurModele(tete, cree);
  tete.Ident = xi.XiEntete->Contenu(s.Labels.Entete)->Ident;
  Graines<IServiceEntete>(ADossier)->ModifierSurModele(s.Labels.Entete, tete);

  TypeMotifAbsence motif{0, 0x00C0FF, "Rendez-vous médical", true, false, 0, 0, s.Labels.SMSType, s.Labels.SMSType};
  Graines<IServiceMotifAbsence>(ADossier)->CreerSurModele(motif, cree);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* dossier = std::getenv("KORVO_GRAINES")) EcrireGraines(dossier);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  TServeurFuzz* serveur = &Serveur();
  if (taille < 3 || serveur->Methodes.empty()) return 0;
  const auto& [service, methode] = fuzz::MethodeChoisie(serveur->Methodes, donnees);
  fuzz::Connecter(*serveur->Utilisateur,
                  donnees[2] & 1 ? serveur->Utilisateurs.Consultation : serveur->Utilisateurs.Administrateur);
  const size_t longueurAnnexes = std::min<size_t>(donnees[2] >> 1, taille - 3);
  const std::string simulation = "SIMULATION";
  const TypeOctets annexes = longueurAnnexes == 0 ? TypeOctets(simulation.begin(), simulation.end())
                                                  : TypeOctets(donnees + 3, donnees + 3 + longueurAnnexes);
  const TypeOctets arguments(donnees + 3 + longueurAnnexes, donnees + taille);
  TypeOctets resultat;
  try {
    serveur->Liste->InvoquerViaProxy(service, methode, resultat, annexes, arguments,
                                     serveur->Net.GetContexteSerialisation().get());
  } catch (const Exception&) {
  }
  // Nothing outlives the call.
  if (serveur->Net.GetTransactionCourante()) __builtin_trap();
  if (EmpreintePlanning(*serveur->Xi) != serveur->Empreinte) __builtin_trap();
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(serveur->Dossier.Chemin(), ec))
    if (!e.is_directory()) __builtin_trap();
  return 0;
}
