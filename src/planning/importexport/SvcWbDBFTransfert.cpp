#include "planning/importexport/SvcWbDBFTransfert.h"

#include <openssl/evp.h>

#include <charconv>
#include <utility>

#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

namespace {

constexpr std::string_view EspaceSoap = "http://schemas.xmlsoap.org/soap/envelope/";

struct TEnveloppe {
  TDocumentXml Document;
  TNoeudXml Operation;
};

void Commencer(TEnveloppe& AEnveloppe, std::string_view AOperation) {
  TDocumentXml& d = AEnveloppe.Document;
  d.SetDeclaration(true, "UTF-8");
  TNoeudXml enveloppe = d.CreerElement("s:Envelope");
  d.SetRacine(enveloppe);
  enveloppe.SetAttribut("xmlns:s", EspaceSoap);
  TNoeudXml corps = enveloppe.AjouterEnfant(d.CreerElement("s:Body"));
  AEnveloppe.Operation = corps.AjouterEnfant(d.CreerElement("t:" + std::string(AOperation)));
  AEnveloppe.Operation.SetAttribut("xmlns:t", EspaceDeNomsTransfertDBF);
}

std::string Base64(const std::vector<uint8_t>& AOctets) {
  std::string texte(4 * ((AOctets.size() + 2) / 3) + 1, '\0');
  const int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(texte.data()), AOctets.data(), static_cast<int>(AOctets.size()));
  texte.resize(static_cast<size_t>(n));
  return texte;
}

std::string NomLocal(const TNoeudXml& ANoeud) {
  std::string nom = ANoeud.Nom();
  const size_t p = nom.find(':');
  return p == std::string::npos ? nom : nom.substr(p + 1);
}

TNoeudXml PremierElement(const TNoeudXml& ANoeud) {
  for (TNoeudXml n = ANoeud.PremierEnfant(); n; n = n.Suivant())
    if (n.EstElement()) return n;
  return {};
}

TNoeudXml Enfant(const TNoeudXml& ANoeud, std::string_view ANom) {
  for (TNoeudXml n = ANoeud.PremierEnfant(); n; n = n.Suivant())
    if (n.EstElement() && NomLocal(n) == ANom) return n;
  return {};
}

[[noreturn]] void LeverFault(const TNoeudXml& AFault) {
  const TNoeudXml texte = Enfant(AFault, "faultstring");
  const std::string message = texte ? texte.Texte() : std::string("SOAP Fault");
  std::string nature;
  if (const TNoeudXml detail = Enfant(AFault, "detail"))
    if (const TNoeudXml premier = PremierElement(detail)) nature = NomLocal(premier);
  if (nature == "FileSizeFaultException") throw FileSizeFaultException(message);
  if (nature == "FileHashMd5FaultException") throw FileHashMd5FaultException(message);
  if (nature == "FileNameFaultException") throw FileNameFaultException(message);
  if (nature == "FileNbInZipFileFaultException") throw FileNbInZipFileFaultException(message);
  if (nature == "ServerSideFaultException") throw ServerSideFaultException(message);
  if (nature == "WorkingDatabaseFullPathFaultException") throw WorkingDatabaseFullPathFaultException(message);
  if (nature == "ExtensionXmlFaultException") throw ExtensionXmlFaultException(message);
  throw EFaultTransfertDBF(message);
}

// The body of an answer that parses as an envelope; null otherwise.
TNoeudXml CorpsSoap(const TDocumentXml* ADocument) {
  if (!ADocument) return {};
  const TNoeudXml racine = PremierElement(ADocument->Noeud());
  if (!racine || NomLocal(racine) != "Envelope") return {};
  return Enfant(racine, "Body");
}

class TProxyTransfertDBF : public IDbfFileUploaderWcfService {
 public:
  TProxyTransfertDBF(TypeAdresseHttp AAdresse, TAvantEnvoiTransfertDBF AAvantEnvoi)
      : FAdresse(std::move(AAdresse)), FAvantEnvoi(std::move(AAvantEnvoi)) {}

  std::string Echo(const std::string& value) override {
    return Appeler("Echo", EnveloppeEchoTransfertDBF(value), false).Texte;
  }
  void RaiseFileSizeFaultException() override { SansArgument("RaiseFileSizeFaultException"); }
  void RaiseFileHashMd5FaultException() override { SansArgument("RaiseFileHashMd5FaultException"); }
  void RaiseFileNameFaultException() override { SansArgument("RaiseFileNameFaultException"); }
  void RaiseFileNbInZipFileFaultException() override { SansArgument("RaiseFileNbInZipFileFaultException"); }
  void RaiseServerSideFaultException() override { SansArgument("RaiseServerSideFaultException"); }
  void RaiseWorkingDatabaseFullPathFaultException() override {
    SansArgument("RaiseWorkingDatabaseFullPathFaultException");
  }
  void RaiseExtensionXmlFaultException() override { SansArgument("RaiseExtensionXmlFaultException"); }
  void Upload(const TEnvoiFichier& data) override { Appeler("Upload", EnveloppeUploadTransfertDBF(data), false); }
  TReponseCheminCompletBaseCouranteServeur WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent(
      const std::string& workingDataBaseFullPath) override {
    return *Appeler("WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent",
                    EnveloppeCheminBaseTransfertDBF(workingDataBaseFullPath), true)
                .Chemin;
  }

 private:
  void SansArgument(std::string_view AOperation) {
    Appeler(AOperation, EnveloppeSansArgumentTransfertDBF(AOperation), false);
  }

  TResultatTransfertDBF Appeler(std::string_view AOperation, const std::string& AEnveloppe, bool AChemin) {
    TClientHttp client(nullptr, FAdresse.Hote, FAdresse.Port);
    TRequeteHttp requete(client, "POST", FAdresse.Chemin, FAdresse.Https);
    requete.SetTailleMaximum(int64_t{4} << 20);
    std::string entetes = "Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"" +
                          ActionSoapTransfertDBF(AOperation) + "\"\r\nExpect:";
    if (FAvantEnvoi) {
      const std::string supplement = FAvantEnvoi();
      if (!supplement.empty()) entetes += "\r\n" + supplement;
    }
    requete.Executer(std::vector<uint8_t>(AEnveloppe.begin(), AEnveloppe.end()), entetes);
    const auto& corps = requete.Reponse();
    const std::string statutTexte = requete.StatutReponse();
    int32_t statut = 0;
    std::from_chars(statutTexte.data(), statutTexte.data() + statutTexte.size(), statut);
    return LireReponseTransfertDBF(statut, requete.StrStatutReponse(),
                                   std::string_view(reinterpret_cast<const char*>(corps.data()), corps.size()),
                                   AOperation, AChemin);
  }

  TypeAdresseHttp FAdresse;
  TAvantEnvoiTransfertDBF FAvantEnvoi;
};

}  // namespace

std::string ActionSoapTransfertDBF(std::string_view AOperation) {
  return std::string(EspaceDeNomsTransfertDBF) + std::string(InterfaceTransfertDBF) + "/" + std::string(AOperation);
}

std::string EnveloppeEchoTransfertDBF(std::string_view AValeur) {
  TEnveloppe e;
  Commencer(e, "Echo");
  e.Operation.AjouterEnfant(e.Document.CreerElement("t:value")).SetTexte(AValeur);
  return e.Document.Xml();
}

std::string EnveloppeCheminBaseTransfertDBF(std::string_view AChemin) {
  TEnveloppe e;
  Commencer(e, "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent");
  e.Operation.AjouterEnfant(e.Document.CreerElement("t:workingDataBaseFullPath")).SetTexte(AChemin);
  return e.Document.Xml();
}

std::string EnveloppeSansArgumentTransfertDBF(std::string_view AOperation) {
  TEnveloppe e;
  Commencer(e, AOperation);
  return e.Document.Xml();
}

std::string EnveloppeUploadTransfertDBF(const TEnvoiFichier& AEnvoi) {
  TEnveloppe e;
  Commencer(e, "Upload");
  TNoeudXml data = e.Operation.AjouterEnfant(e.Document.CreerElement("t:data"));
  data.SetAttribut("xmlns:d", EspaceDeNomsContratsTransfertDBF);
  auto membre = [&](std::string_view ANom, std::string_view ATexte) {
    data.AjouterEnfant(e.Document.CreerElement("d:" + std::string(ANom))).SetTexte(ATexte);
  };
  if (AEnvoi.CheminCompletBaseTravail) membre("CheminCompletBaseTravail", *AEnvoi.CheminCompletBaseTravail);
  if (AEnvoi.ExtensionXml) membre("ExtensionXml", *AEnvoi.ExtensionXml);
  if (AEnvoi.Fichiers) membre("Fichiers", Base64(*AEnvoi.Fichiers));
  if (AEnvoi.HashMD5) membre("HashMD5", *AEnvoi.HashMD5);
  if (AEnvoi.NbFichiersDsZip) membre("NbFichiersDsZip", std::to_string(*AEnvoi.NbFichiersDsZip));
  if (AEnvoi.NomFichierZip) membre("NomFichierZip", *AEnvoi.NomFichierZip);
  if (AEnvoi.TailleFichiers) membre("TailleFichiers", std::to_string(*AEnvoi.TailleFichiers));
  return e.Document.Xml();
}

TResultatTransfertDBF LireReponseTransfertDBF(int32_t AStatut, std::string_view AStatutTexte, std::string_view AReponse,
                                              std::string_view AOperation, bool AReponseChemin) {
  std::unique_ptr<TDocumentXml> document;
  if (!AReponse.empty()) {
    TErreurAnalyseXml erreur;
    document = TDocumentXml::ChargerDetaille(AReponse, erreur);
  }
  const TNoeudXml corps = CorpsSoap(document.get());
  const TNoeudXml resultat = corps ? PremierElement(corps) : TNoeudXml();
  if (resultat && NomLocal(resultat) == "Fault") LeverFault(resultat);
  if (AStatut != 200) throw EHttpTransfertDBF(AStatut, AStatutTexte);
  if (!resultat || NomLocal(resultat) != std::string(AOperation) + "Response")
    throw EFaultTransfertDBF(LireChaine(SvcWbDBFTransfert_RS_ReponseInvalide));
  TResultatTransfertDBF r;
  const TNoeudXml valeur = Enfant(resultat, std::string(AOperation) + "Result");
  if (valeur) r.Texte = valeur.Texte();
  if (AReponseChemin) {
    TReponseCheminCompletBaseCouranteServeur chemin;
    if (valeur) {
      if (const TNoeudXml n = Enfant(valeur, "CheminCompletBaseCouranteServeur"))
        chemin.CheminCompletBaseCouranteServeur = n.Texte();
      if (const TNoeudXml n = Enfant(valeur, "CheminCompletBaseTravailDifferentBaseCouranteServeur")) {
        const std::string t = n.Texte();
        chemin.CheminCompletBaseTravailDifferentBaseCouranteServeur = t == "true" || t == "1";
      }
      if (const TNoeudXml n = Enfant(valeur, "ExtensionXml")) chemin.ExtensionXml = n.Texte();
    }
    r.Chemin = std::move(chemin);
  }
  return r;
}

std::unique_ptr<IDbfFileUploaderWcfService> ObtenirServiceTransfertDBF(bool AWsdl, const std::string& AAdresse,
                                                                       TAvantEnvoiTransfertDBF AAvantEnvoi) {
  std::string point = AAdresse;
  if (AWsdl) {
    auto wsdl = TDocumentXml::ChargerFichier(point);
    const TNoeudXml adresse =
        wsdl->Noeud().SelectionnerUn("//*[local-name()='service'][@name='" + std::string(ServiceWsdlTransfertDBF) +
                                     "']/*[local-name()='port'][@name='" + std::string(PortWsdlTransfertDBF) +
                                     "']/*[local-name()='address']/@location");
    point = adresse ? adresse.Valeur() : std::string();
  }
  TypeAdresseHttp a;
  // The service is only reached over HTTPS, its certificate verified.
  if (!AnalyserAdresseHttp(point, a) || !a.Https)
    throw EFaultTransfertDBF(Format(SvcWbDBFTransfert_RS_AdresseRefusee, {point}));
  return std::make_unique<TProxyTransfertDBF>(std::move(a), std::move(AAvantEnvoi));
}

}  // namespace korvo
