// TCourrierHtml: one HTML mail (recipients by kind, subject, HTML body kept as 7-bit text with entities,
// attachments, headers), written out as a whole MIME message; and the clock its dates and the batch's names are
// taken from. Main thread only.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/SMTP/ObjetMime.h"
#include "CommunProduits/SMTP/ParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(CourrierHtml, MailEnvoyeLe, "Mail envoyé le ");
KORVO_RS(CourrierHtml, AuxDestinataires, "aux destinataires suivants :");
KORVO_RS(CourrierHtml, FinDeLigneInterdite, "Retour à la ligne interdit dans un courrier électronique : %s");

// The current time of the mails (time(nullptr) unless replaced); a nil function puts the system clock back.
std::time_t MaintenantCourriers();
void DefinirHorlogeCourriers(std::function<std::time_t()> AHorloge);

class TCourrierHtml : public TObjetMime {
  KORVO_CLASSE(TCourrierHtml, TObjetMime)
 public:
  enum TypeDestinataire : uint8_t { Direct, EnCopie, EnCopieCachee };
  static constexpr size_t NombreTypesDestinataire = 3;

  // multipart/mixed (ASeparateur) holding multipart/related (ASeparateur + "_Corps") holding the 7-bit
  // text/html leaf; both containers are reduced to their child when they have only one.
  explicit TCourrierHtml(std::string_view ASeparateur);

  void AjouterDestinataire(std::string_view ADestinataire, TypeDestinataire AType);
  void AjouterDestinataire(const std::vector<std::string>& ADestinataires, TypeDestinataire AType);
  const std::vector<std::string>& GetDestinataires(TypeDestinataire AType) const { return FDestinataires.at(AType); }
  // A whole header line, written after the others.
  void AjouterEntetePersonnalise(std::string_view AEntete);
  // An attachment section (base64) named from the safe form of the name, its media type from the text after the
  // first "."; the stream's bytes (when given) as its content. A name holding CR or LF makes the mail fail when
  // it is written.
  TObjetMime* AjouterPieceJointe(TStream* APieceJointe, std::string_view ANomPieceJointe);

  // The multipart/related node and the HTML leaf.
  TObjetMime* Corps() const { return GetSection(0); }
  TObjetMime* SectionHtml() const { return Corps()->GetSection(0); }
  // Reading decodes the entities but those of ASCII; writing turns every character above ASCII into its entity.
  std::string ContenuHtml() const;
  void SetContenuHtml(std::string_view AHtml);

  const std::string& Titre() const { return FTitre; }
  void SetTitre(std::string ATitre) { FTitre = std::move(ATitre); }
  const std::string& NomMailer() const { return FNomMailer; }
  void SetNomMailer(std::string ANom) { FNomMailer = std::move(ANom); }
  const std::string& Identifiant() const { return FIdentifiant; }
  void SetIdentifiant(std::string AIdentifiant) { FIdentifiant = std::move(AIdentifiant); }
  const std::string& DateRfc822() const { return FDateRfc822; }
  const std::string& DeLaPartDe() const { return FDeLaPartDe; }
  void SetDeLaPartDe(std::string AValeur) { FDeLaPartDe = std::move(AValeur); }

  virtual void Finaliser(std::string_view ADateRfc822) { FDateRfc822 = ADateRfc822; }

  // The complete message: the structure's headers, then From, Reply-To, Sender, TO, CC, Subject, Date, X-Mailer,
  // Message-ID and the custom lines. Raises EArgumentException when a header or a recipient holds CR or LF.
  std::string EntetesEtContenu(const TypeParametresSmtp& AParametres) const;
  // Every recipient of the three kinds as a bare address.
  std::vector<std::string> AdressesDestinataires() const;
  // The banner of the recipients inserted after "<body>", "Copy" before the identifier, the copies' addresses as
  // the only recipients.
  void CreerCopieDeSauvegarde(std::string_view AAdresseCopie);

  static std::string DebutHTML(std::string_view ATitre);
  static std::string FinHTML();
  // The current local time as "Sat, 19 Dec 2026 23:08:30 +0100".
  static std::string GetDateRfc822();
  // One mailbox per address of AEmail (split at ";"): "<a>", or "\"Prénom Nom\" <a>".
  static std::vector<std::string> FormerAdresseEMail(std::string_view APrenom, std::string_view ANom,
                                                     std::string_view AEmail);
  // The text after the first ".", empty without one.
  static std::string ExtraireExtension(std::string_view ANomCompletFichier);
  // The media type of an extension (case-sensitive), "application/octet-stream" when unknown.
  static std::string_view TypeMediaDeExtension(std::string_view AExtension);

 private:
  std::array<std::vector<std::string>, NombreTypesDestinataire> FDestinataires;
  std::string FTitre;
  std::string FNomMailer;
  std::string FIdentifiant;
  std::string FDateRfc822;
  std::string FDeLaPartDe;
  std::vector<std::string> FEntetesSup;
  // The first fault met while filling (an attachment name with a line break), raised when written.
  std::string FErreurComposition;
};

}  // namespace korvo
