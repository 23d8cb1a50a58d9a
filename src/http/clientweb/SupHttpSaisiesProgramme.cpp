#include "http/clientweb/SupHttpSaisiesProgramme.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/ResultatOperationTableau.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/SupHttpSaisiesAbsence.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "serialisation/XmlUtilitaire.h"
#include "serveur/DictionnaireFlux.h"

namespace korvo {

namespace {

constexpr std::string_view kCategorie = "Application";

[[noreturn]] void Critique(const TChaineRessource& AMessage) {
  EErreurCritiqueSaisieHttp::Declencher(LireChaine(AMessage));
}

std::string Article(std::string_view AGenre, uint32_t ANumero) {
  return std::string(AGenre) + " " + std::to_string(ANumero);
}

// One call whose failure is passed over: false, with one journal line naming the article.
template <class F>
bool Essayer(std::string_view AAction, const std::string& AArticle, F AAppel) {
  std::string raison;
  try {
    if constexpr (std::is_void_v<decltype(AAppel())>) {
      AAppel();
      return true;
    } else {
      const TRef<IResultat> r = AAppel();
      if (!r || !r->EstErreur()) return true;
      raison = r->GetTexte();
    }
  } catch (const Exception& e) {
    raison = e.Message();
  } catch (const std::exception& e) {
    raison = e.what();
  }
  JournaliserEchec(kCategorie, "Saisie web : " + std::string(AAction) + " (" + AArticle + ")", raison,
                   TGraviteEchec::Avertissement);
  return false;
}

// A provisional number: the negative integer of "N"; 0 otherwise.
int32_t NumeroVirtuel(TNoeudXml ANoeud) {
  const std::optional<std::string> n = ANoeud.Attribut("N");
  int32_t v = 0;
  if (!n || std::from_chars(n->data(), n->data() + n->size(), v).ec != std::errc() || v >= 0) return 0;
  return v;
}

// A document's name is a plain file name: no folder, no parent, no control character.
bool EstNomSimple(std::string_view ANom) {
  return !ANom.empty() && ANom != "." && ANom != ".." && ANom.find_first_of("/\\:") == std::string_view::npos &&
         std::none_of(ANom.begin(), ANom.end(), [](unsigned char c) { return c < 0x20; });
}

std::vector<TNoeudXml> Enfants(TNoeudXml ANoeud, std::string_view ANom) {
  std::vector<TNoeudXml> r;
  for (TNoeudXml n : ANoeud.Enfants())
    if (n.EstElement() && n.Nom() == ANom) r.push_back(n);
  return r;
}

std::string Libelle(TNoeudXml ANoeud) { return ANoeud.Attribut("L").value_or(std::string()); }

}  // namespace

void THttpSaisieProgramme::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  uint32_t professeur = 0;
  if (AParametres.GenreEspace == HttpEspace_Enseignants) {
    professeur = AParametres.NumeroUtilisateur;
  } else {
    if (AParametres.GenreEspace != HttpEspace_Secretariat) Critique(HttpSaisiesAbsence_RS_GenreEspaceIncorrect);
    professeur = AParametres.NumeroRecherche;
    const TypeRessource* r =
        base.XiRessource->ArticleExiste(professeur) ? base.XiRessource->Contenu(professeur) : nullptr;
    if (AParametres.GenreRecherche != RessourceInternetEnseignants || !r || r->Genre != Professeur)
      Critique(HttpSaisiesAbsence_RS_GenreRessourceIncorrect);
  }
  const TNoeudXml racine = AParametres.NoeudParametres;
  TraiterFichiers(AParametres, professeur);
  TraiterDocuments(racine);
  for (TNoeudXml programme : Enfants(racine, "Programme")) TraiterProgramme(programme, professeur);
}

void THttpSaisieProgramme::TraiterFichiers(TParametresHttpSaisie& AParametres, uint32_t AProfesseur) {
  TBaseXiZK& base = *BaseZK();
  TXmlUtilitaireXi& documents = *XmlDonnee()->ConvertisseurDeTable(base.XiDocumentJoint);
  const TNoeudXml racine = AParametres.NoeudParametres;
  if (const std::vector<TNoeudXml> fichiers = Enfants(racine, "Fichier"); !fichiers.empty()) {
    // With uploads, the answer says which failed (an empty array when none did).
    TJSON& echecs = (*AParametres.JSONReponse())["listeEchecsPJ"] = TJSON::array();
    auto echec = [&](const std::string& ALibelle) { echecs.push_back(ALibelle); };
    for (TNoeudXml fichier : fichiers) {
      const std::string libelle = Libelle(fichier);
      const TypeXmlEtatNoeud etat = TXmlUtilitaireXi::GetEtat(fichier);
      std::string id;
      TXmlUtilitaireProduit::GetString(fichier, "IDFichier", id);
      TFluxSerialisable* flux = AParametres.DictionnaireFlux ? AParametres.DictionnaireFlux->GetFlux(id) : nullptr;
      const std::string article = Article("document de", AProfesseur);
      if (!flux) {
        echec(libelle);
        continue;
      }
      if (flux->GetSize() > FTailleMaxDocument) {
        JournaliserEchec(kCategorie, "Saisie web : document joint (" + article + ")",
                         "document de " + std::to_string(flux->GetSize()) + " octets refusé (au plus " +
                             std::to_string(FTailleMaxDocument) + ")",
                         TGraviteEchec::Avertissement);
        echec(libelle);
        continue;
      }
      if (etat == XmlEtatNoeud_Creation) {
        if (!EstNomSimple(libelle)) {
          JournaliserEchec(kCategorie, "Saisie web : document joint (" + article + ")",
                           "nom de document qui n'est pas un simple nom de fichier", TGraviteEchec::Avertissement);
          echec(libelle);
          continue;
        }
        uint32_t cree = 0;
        const bool fait = Essayer("création d'un document joint", article, [&] {
          ServiceDocumentJoint(base)->Creer(AProfesseur, libelle, {}, flux->Bytes(), 0, cree);
        });
        const int32_t virtuel = NumeroVirtuel(fichier);
        if (fait && cree != 0 && virtuel != 0) documents.RemplacerNumerosVirtuelsDeNumeroDeNoeud(racine, virtuel, cree);
      } else if (etat == XmlEtatNoeud_Modification) {
        uint32_t document = 0;
        if (documents.GetNumeroNoeud(fichier, {}, document))
          Essayer("remplacement d'un document joint", Article("document", document),
                  [&] { ServiceDocumentJoint(base)->Modifier(document, {}, flux->Bytes()); });
      }
    }
  }
}

void THttpSaisieProgramme::TraiterDocuments(TNoeudXml ARacine) {
  TBaseXiZK& base = *BaseZK();
  TXmlUtilitaireXi& documents = *XmlDonnee()->ConvertisseurDeTable(base.XiDocumentJoint);
  std::vector<uint32_t> supprimes;
  for (TNoeudXml noeud : Enfants(ARacine, "DocumentJoint")) {
    uint32_t document = 0;
    if (!documents.GetNumeroNoeud(noeud, {}, document)) continue;
    switch (TXmlUtilitaireXi::GetEtat(noeud)) {
      case XmlEtatNoeud_Modification:
        Essayer("nom d'un document joint", Article("document", document),
                [&] { ServiceDocumentJoint(base)->ModifierNom(document, Libelle(noeud)); });
        break;
      case XmlEtatNoeud_Suppression:
        supprimes.push_back(document);
        break;
      default:
        break;
    }
  }
  if (!supprimes.empty())
    Essayer("suppression de documents joints", Article("document", supprimes.front()),
            [&] { return ServiceDocumentJoint(base)->SupprimerTableau(supprimes, OOT_ContinuerSiErreur); });
}

void THttpSaisieProgramme::TraiterProgramme(TNoeudXml AProgramme, uint32_t AProfesseur) {
  TBaseXiZK& base = *BaseZK();
  TXmlUtilitaireXi& programmes = *XmlDonnee()->ConvertisseurDeTable(base.XiProgramme);
  uint32_t programme = 0;
  programmes.GetNumeroNoeud(AProgramme, {}, programme);
  switch (TXmlUtilitaireXi::GetEtat(AProgramme)) {
    case XmlEtatNoeud_Creation:
      Essayer("création d'un programme", Article("professeur", AProfesseur),
              [&] { ServiceProgramme(base)->Creer(AProfesseur, Libelle(AProgramme), programme); });
      break;
    case XmlEtatNoeud_Modification:
      Essayer("nom d'un programme", Article("programme", programme),
              [&] { ServiceProgramme(base)->ModifierNom(programme, Libelle(AProgramme)); });
      break;
    case XmlEtatNoeud_Suppression:
      Essayer("suppression d'un programme", Article("programme", programme),
              [&] { return ServiceProgramme(base)->SupprimerTableau({programme}, OOT_ContinuerSiErreur); });
      break;
    default:
      break;
  }
  // The children are handled whatever became of the curriculum (their calls fail on a deleted one).
  for (TNoeudXml service : Enfants(AProgramme, "Service")) TraiterService(service, programme);
  for (TNoeudXml contenu : Enfants(AProgramme, "Contenu")) TraiterContenu(contenu, programme);
}

void THttpSaisieProgramme::TraiterService(TNoeudXml AService, uint32_t AProgramme) {
  TBaseXiZK& base = *BaseZK();
  TXmlDonnee& xml = *XmlDonnee();
  uint32_t matiere = 0;
  xml.ConvertisseurDeTable(base.XiMatiere)->GetNumeroNoeud(AService, "Matiere", matiere);
  TXmlUtilitaireXi& ressources = *xml.ConvertisseurDeTable(base.XiRessource);
  auto liste = [&](std::string_view ANom) {
    TNoeudXml noeud;
    return TXmlUtilitaire::GetNoeud(noeud, AService, ANom) ? ressources.GetListeNumeroNoeud(noeud)
                                                           : std::vector<uint32_t>();
  };
  const std::vector<uint32_t> publics = liste("Public"), professeurs = liste("Professeur");
  const std::string article = Article("programme", AProgramme);
  switch (TXmlUtilitaireXi::GetEtat(AService)) {
    case XmlEtatNoeud_Creation:
      Essayer("association d'un service", article,
              [&] { ServiceProgramme(base)->AssocierUnService(AProgramme, publics, professeurs, matiere); });
      break;
    case XmlEtatNoeud_Suppression: {
      // The association of that subject whose resources are exactly the publics and the teachers.
      std::set<uint32_t> voulues(publics.begin(), publics.end());
      voulues.insert(professeurs.begin(), professeurs.end());
      std::map<uint32_t, std::set<uint32_t>> associations;
      TXiRelationProgrammeRessource& relations = *base.XiRelationProgrammeRessource;
      for (uint32_t n : relations.Numeros()) {
        const TypeRelationProgrammeRessource& r = *relations.Contenu(n);
        if (r.NumeroProgramme == AProgramme && r.NumeroMatiere == matiere)
          associations[r.IdentRPR].insert(r.NumeroRessource);
      }
      uint32_t ident = 0;
      for (const auto& [i, membres] : associations)
        if (membres == voulues) ident = i;
      if (ident == 0) {
        JournaliserEchec(kCategorie, "Saisie web : retrait d'un service (" + article + ")",
                         "aucune association de ce service", TGraviteEchec::Avertissement);
        break;
      }
      Essayer("retrait d'un service", article, [&] { ServiceProgramme(base)->EnleverLeServiceAssocieI(ident); });
      break;
    }
    default:
      break;
  }
}

void THttpSaisieProgramme::TraiterContenu(TNoeudXml AContenu, uint32_t AProgramme) {
  TBaseXiZK& base = *BaseZK();
  TXmlDonnee& xml = *XmlDonnee();
  uint32_t contenu = 0;
  xml.ConvertisseurDeTable(base.XiProgrammeContenu)->GetNumeroNoeud(AContenu, {}, contenu);
  const TypeXmlEtatNoeud etat = TXmlUtilitaireXi::GetEtat(AContenu);
  auto champs = [&] {
    const std::string article = Article("contenu", contenu);
    std::string descriptif;
    uint32_t ordre = 0, seances = 0;
    if (TXmlUtilitaireProduit::GetString(AContenu, "Descriptif", descriptif))
      Essayer("descriptif d'un contenu", article,
              [&] { ServiceProgrammeContenu(base)->ModifierDescription(contenu, descriptif); });
    if (TXmlUtilitaireProduit::GetCardinal(AContenu, "Ordre", ordre))
      Essayer("ordre d'un contenu", article,
              [&] { ServiceProgrammeContenu(base)->ModifierNoOrdre(contenu, static_cast<int32_t>(ordre), false); });
    if (TXmlUtilitaireProduit::GetCardinal(AContenu, "NbrSeances", seances))
      Essayer("séances d'un contenu", article,
              [&] { ServiceProgrammeContenu(base)->ModifierNbSeance(contenu, static_cast<int32_t>(seances)); });
  };
  switch (etat) {
    case XmlEtatNoeud_Creation:
      if (Essayer("création d'un contenu", Article("programme", AProgramme),
                  [&] { ServiceProgrammeContenu(base)->Creer(AProgramme, Libelle(AContenu), contenu); }))
        champs();
      break;
    case XmlEtatNoeud_Modification:
      Essayer("nom d'un contenu", Article("contenu", contenu),
              [&] { ServiceProgrammeContenu(base)->ModifierNom(contenu, Libelle(AContenu)); });
      champs();
      break;
    case XmlEtatNoeud_Suppression:
      Essayer("suppression d'un contenu", Article("contenu", contenu),
              [&] { return ServiceProgrammeContenu(base)->SupprimerTableau({contenu}, OOT_ContinuerSiErreur); });
      break;
    default:
      break;
  }
  TXmlUtilitaireXi& documents = *xml.ConvertisseurDeTable(base.XiDocumentJoint);
  for (TNoeudXml noeud : Enfants(AContenu, "DocumentJoint")) {
    uint32_t document = 0;
    if (!documents.GetNumeroNoeud(noeud, {}, document)) continue;
    switch (TXmlUtilitaireXi::GetEtat(noeud)) {
      case XmlEtatNoeud_Creation:
        Essayer("document joint à un contenu", Article("contenu", contenu),
                [&] { ServiceDocumentJoint(base)->AjouterAuProgrammeContenu(document, contenu); });
        break;
      case XmlEtatNoeud_Suppression:
        // This failure ends the entry.
        ServiceDocumentJoint(base)->EnleverAuProgrammeContenu(document, contenu);
        break;
      default:
        break;
    }
  }
}

}  // namespace korvo
