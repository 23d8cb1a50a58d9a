// TServiceZadadAva: the data-entry service of a served planning base. An entry is decoded (its JSON header, its
// user and the references it names, deciphered with the session's ciphering), checked, and run by the handler of its
// kind in one transaction of the planning base: applied whole or not at all, and answered with the JSON report.
// Remote calls are admitted only from a logged connection of the web front end (GP_ServeurHttp); calls made in the
// process pass. The caller's user context and the converter set's ciphering are restored after every entry.
// Main thread only: the handlers, the utilities manager and the converter set are shared by the entries.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/Service_ZadadAva.h"
#include "http/clientweb/SupGestionnaireUtilitairesSaisieHttp.h"
#include "http/clientweb/SupHttpSaisie.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "planning/services/ServiceZK.h"

namespace korvo {

KORVO_RS(ServiceZadadAva, SignatureNonTrouvee, "Noeud C_Xml_Signature non trouvé");
KORVO_RS(ServiceZadadAva, InfosSaisieNonTrouvees, "Noeud C_InfosSaisie_Racine non trouvé");
KORVO_RS(ServiceZadadAva, TypeSaisieNonRenseigne, "Type de saisie non renseigné !");
KORVO_RS(ServiceZadadAva, EspaceNonRenseigne, "Genre Espace de saisie non renseigné !");
KORVO_RS(ServiceZadadAva, UtilisateurIncorrect, "Utilisateur incorrect !");
KORVO_RS(ServiceZadadAva, GenreUtilisateurIncorrect, "GenreUtilisateur incorrect !");
KORVO_RS(ServiceZadadAva, GenreUtilisateurNonReconnu, "Genre utilisateur non reconnu");
KORVO_RS(ServiceZadadAva, IdentUtilisateurNonTrouve, "ident utilisateur non trouvé");
KORVO_RS(ServiceZadadAva, TypeSaisieNonConnu, "Type de saisie non connue !");

class TServiceZadadAva : public TServiceZK, public virtual IServiceZadadAva {
  KORVO_CLASSE(TServiceZadadAva, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServiceZadadAva)
 public:
  // `source`: the user base, for the administrative users' copies (nil: the registered one, if any); `garde`: the
  // guard of remote calls (nil: the web front end's, a logged GP_ServeurHttp connection).
  TServiceZadadAva(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                   TRef<ISourceUtilisateurs> ASource = {}, TRef<TGardeAppelsDistants> AGarde = {});
  ~TServiceZadadAva() override;

  // Never raises for the entry's content: every failure is told in the report. A text that is no XML raises
  // EXmlErreur before anything is read or changed.
  [[nodiscard]] TRef<IResultat> TraiterSaisiesNet(const std::string& AXMSaisies,
                                                  TDictionnaireFlux* ADictionnaireFlux) override;

  // The handler of a kind (owned by the service; a later one for the same kind replaces it in the dictionary).
  void EnregistrerSaisie(TypeHttpSaisieClientLeger AGenre, std::unique_ptr<THttpSaisie> ASaisie);
  TGestionnaireUtilitairesSaisieHttp* Utilitaires() const { return FUtilitaires.get(); }
  TXmlDonnee* XmlDonnee() const { return FXmlDonnee.get(); }

 protected:
  void DefinirProxies() override;

 private:
  // The handlers of the kinds that have one, in their registration order.
  void EnregistrerSaisies();
  void DecoderEntete(const TJSON* AEntete, TParametresHttpSaisie& AParametres);
  void VerifierUtilisateur(const TParametresHttpSaisie& AParametres);

  TRef<ISourceUtilisateurs> FSource;
  TRef<TGardeAppelsDistants> FGarde;
  std::unique_ptr<TXmlDonnee> FXmlDonnee;
  std::vector<std::unique_ptr<THttpSaisie>> FListeSaisies;
  std::unique_ptr<TGestionnaireUtilitairesSaisieHttp> FUtilitaires;
  std::map<TypeHttpSaisieClientLeger, THttpSaisie*> FDictionnaireSaisies;
};

}  // namespace korvo
