#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"

#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

namespace {

constexpr std::string_view EspaceSoap = "http://schemas.xmlsoap.org/soap/envelope/";

std::string ActionSoap(std::string_view AOperation) {
  std::string action(ActionSoapInfosDynamiques);
  const std::string_view marque = "%operationName%";
  action.replace(action.find(marque), marque.size(), AOperation);
  return action;
}

class TProxyInfosDynamiques : public InfosDynamiquesPortType {
 public:
  TProxyInfosDynamiques(TypeAdresseHttp AAdresse, TRef<IAttenteRetourAsynchrone> AAttente, int64_t ATailleMaximum)
      : FAdresse(std::move(AAdresse)), FAttente(std::move(AAttente)), FTailleMaximum(ATailleMaximum) {}

  TReponseInfos DemanderInfosDynamiques(const TDemandeInfos& Demande) override {
    return {Appeler("DemanderInfosDynamiques", &Demande.Demande, true)};
  }
  TReponseInfos DemanderURLMiseAJour(const TDemandeInfos& Demande) override {
    return {Appeler("DemanderURLMiseAJour", &Demande.Demande, true)};
  }
  bool DemanderExportEmploiDuTempsVersSTS() override {
    return Booleen(Appeler("DemanderExportEmploiDuTempsVersSTS", nullptr, false));
  }
  bool DemanderExportEmploiDuTempsVersSTS2(const TDemandeInfos& Demande) override {
    return Booleen(Appeler("DemanderExportEmploiDuTempsVersSTS2", &Demande.Demande, false));
  }
  TReponseInfos DemanderExportVersHebergeTaviron(const TDemandeInfos& Demande) override {
    return {Appeler("DemanderExportVersHebergeTaviron", &Demande.Demande, true)};
  }
  bool DemanderExportEmploiDuTempsVersENT(const TDemandeInfos& Demande) override {
    return Booleen(Appeler("DemanderExportEmploiDuTempsVersENT", &Demande.Demande, false));
  }

 private:
  static bool Booleen(const std::string& ATexte) { return ATexte == "true" || ATexte == "1"; }

  std::string Appeler(std::string_view AOperation, const std::string* AArgument, bool AReponseInfos) {
    const std::string enveloppe = EnveloppeSoapInfosDynamiques(AOperation, AArgument);
    TClientHttp client(FAttente, FAdresse.Hote, FAdresse.Port);
    TRequeteHttp requete(client, "POST", FAdresse.Chemin, FAdresse.Https);
    requete.SetTailleMaximum(FTailleMaximum);
    const std::string entetes =
        "Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"" + ActionSoap(AOperation) + "\"\r\nExpect:";
    requete.Executer(std::vector<uint8_t>(enveloppe.begin(), enveloppe.end()), entetes);
    const auto& corps = requete.Reponse();
    const std::string texte(corps.begin(), corps.end());
    const std::string statut = requete.StatutReponse();
    // A fault comes with status 500 and is read for its message; any other failure status ends the call.
    if (statut != "200" && statut != "500")
      throw ESoapInfosDynamiques("HTTP " + statut + " " + requete.StrStatutReponse());
    return LireResultatSoapInfosDynamiques(texte, AOperation, AReponseInfos);
  }

  TypeAdresseHttp FAdresse;
  TRef<IAttenteRetourAsynchrone> FAttente;
  int64_t FTailleMaximum;
};

}  // namespace

bool AnalyserAdresseHttp(std::string_view AUrl, TypeAdresseHttp& AAdresse) {
  TypeAdresseHttp a;
  if (AUrl.starts_with("https://")) {
    AUrl.remove_prefix(8);
  } else if (AUrl.starts_with("http://")) {
    a.Https = false;
    a.Port = 80;
    AUrl.remove_prefix(7);
  } else {
    return false;
  }
  const size_t barre = AUrl.find('/');
  std::string_view autorite = AUrl.substr(0, barre);
  if (barre != std::string_view::npos) a.Chemin = std::string(AUrl.substr(barre));
  const size_t deuxPoints = autorite.rfind(':');
  if (deuxPoints != std::string_view::npos) {
    const std::string_view port = autorite.substr(deuxPoints + 1);
    uint16_t v = 0;
    auto r = std::from_chars(port.data(), port.data() + port.size(), v);
    if (r.ec != std::errc() || r.ptr != port.data() + port.size() || v == 0) return false;
    a.Port = v;
    autorite = autorite.substr(0, deuxPoints);
  }
  if (autorite.empty()) return false;
  for (char c : autorite)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
  for (char c : a.Chemin)
    if (static_cast<unsigned char>(c) <= ' ' || c == '#') return false;
  a.Hote = std::string(autorite);
  AAdresse = std::move(a);
  return true;
}

std::string EnveloppeSoapInfosDynamiques(std::string_view AOperation, const std::string* AArgument) {
  TDocumentXml document;
  document.SetDeclaration(true, "UTF-8");
  TNoeudXml enveloppe = document.CreerElement("soap:Envelope");
  document.SetRacine(enveloppe);
  enveloppe.SetAttribut("xmlns:soap", EspaceSoap);
  enveloppe.SetAttribut("xmlns:ns", EspaceDeNomsInfosDynamiques);
  TNoeudXml corps = enveloppe.AjouterEnfant(document.CreerElement("soap:Body"));
  TNoeudXml operation = corps.AjouterEnfant(document.CreerElement("ns:" + std::string(AOperation)));
  if (AArgument) {
    TNoeudXml demande = operation.AjouterEnfant(document.CreerElement("Demande"));
    demande.AjouterEnfant(document.CreerElement("Demande")).SetTexte(*AArgument);
  }
  return document.Xml();
}

std::string LireResultatSoapInfosDynamiques(std::string_view AReponse, std::string_view AOperation,
                                            bool AReponseInfos) {
  auto document = TDocumentXml::Charger(AReponse);
  TNoeudXml corps = document->Noeud().SelectionnerUn("/*[local-name()='Envelope']/*[local-name()='Body']");
  if (!corps) throw ESoapInfosDynamiques("Enveloppe SOAP invalide");
  TNoeudXml resultat;
  for (TNoeudXml n = corps.PremierEnfant(); n; n = n.Suivant())
    if (n.EstElement()) {
      resultat = n;
      break;
    }
  if (!resultat) throw ESoapInfosDynamiques("Enveloppe SOAP invalide");
  auto nomLocal = [](const TNoeudXml& n) {
    std::string nom = n.Nom();
    const size_t p = nom.find(':');
    return p == std::string::npos ? nom : nom.substr(p + 1);
  };
  if (nomLocal(resultat) == "Fault") {
    TNoeudXml texte = resultat.SelectionnerUn("*[local-name()='faultstring']");
    throw ESoapInfosDynamiques(texte ? texte.Texte() : std::string("SOAP Fault"));
  }
  if (nomLocal(resultat) != std::string(AOperation) + "Response") throw ESoapInfosDynamiques("Réponse SOAP inattendue");
  TNoeudXml valeur;
  for (TNoeudXml n = resultat.PremierEnfant(); n; n = n.Suivant())
    if (n.EstElement()) {
      valeur = n;
      break;
    }
  if (!valeur) return {};
  if (!AReponseInfos) return valeur.Texte();
  TNoeudXml reponse = valeur.SelectionnerUn("*[local-name()='Reponse']");
  return reponse ? reponse.Texte() : std::string();
}

std::unique_ptr<InfosDynamiquesPortType> GetInfosDynamiquesPortType(bool AWsdl, const std::string& AAdresse,
                                                                    TRef<IAttenteRetourAsynchrone> AAttente,
                                                                    int64_t ATailleMaximum) {
  std::string point = AAdresse;
  if (point.empty() && AWsdl) point = std::string(FichierWsdlInfosDynamiques);
  if (point.empty()) {
    point = std::string(PointAccesInfosDynamiques);
  } else if (AWsdl) {
    auto wsdl = TDocumentXml::ChargerFichier(point);
    TNoeudXml adresse = wsdl->Noeud().SelectionnerUn(
        "//*[local-name()='service'][@name='InfosDynamiques']/*[local-name()='port'][@name='InfosDynamiquesPort']"
        "/*[local-name()='address']/@location");
    if (!adresse) throw ESoapInfosDynamiques("WSDL sans adresse SOAP");
    point = adresse.Valeur();
  }
  TypeAdresseHttp a;
  // The service is only reached over HTTPS, its certificate verified.
  if (!AnalyserAdresseHttp(point, a) || !a.Https) throw ESoapInfosDynamiques("Adresse invalide : " + point);
  return std::make_unique<TProxyInfosDynamiques>(std::move(a), std::move(AAttente), ATailleMaximum);
}

}  // namespace korvo
