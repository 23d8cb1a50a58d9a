// TUtilitaireConnexionHttp: the text work of the HTTP server: "\" paths made absolute, RFC 1123 dates, a part of a
// multipart form, Accept-Encoding, a parameter of a form-encoded text, the proxy chain, status reasons and messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/FormatCompressionHttp.h"

namespace korvo {

class TUtilitaireConnexionHttp : public TClasseNonInstanciable {
 public:
  // Resolves "." and ".." in a Windows path ("\" separators), keeping its drive or "\\server" prefix.
  static std::string AbsolutisePath(std::string_view Path);

  // A local date-time as "Mon, 01 Jan 2001 10:11:11 GMT".
  static std::string RFC1123_Date(TDateTime aDate);
  // The clock's current second in the same form, from its UTC time (no round trip through local time, which an
  // hour of the autumn change makes ambiguous); formatted once a second per thread.
  static const std::string& RFC1123_Maintenant();
  // Reads the fixed positions of an RFC 1123 date, to local time when the text holds "GMT"; raises EConvertError on
  // an impossible date.
  static TDateTime RFC1123_StrToDate(std::string_view aDate);
  // The same for texts that come from a client: false when the text is not a date.
  static bool EssayerRFC1123_StrToDate(std::string_view aDate, TDateTime& resultat);

  // The bytes and file name of the part named exactly aNom of a multipart body; false when there is none. A part
  // without its closing boundary gives no data.
  static bool ExtraireDonneeFormulaireMultiPartie(std::string_view aNom, std::string_view aBoundary,
                                                  std::vector<uint8_t>& aDonnees, std::string& aNomFichier,
                                                  std::string_view aCorps);

  // The codings of an Accept-Encoding header, heaviest first, with identity added when the header leaves it out.
  static std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes(
      std::string_view ARequestAcceptEncoding);

  // The undecoded value of a "&"-separated parameter, the name compared without case.
  static bool ExtraireParametreHttp(std::string_view AParametres, std::string_view ANomParametre,
                                    std::string& AValeurParametre);

  // The proxies of an X-Forwarded-For chain followed by the peer, the client's own address left out.
  static std::string ExtraireChaineProxy(std::string_view APeerAddr, std::string_view AXForwardedFor);

  // The reason phrase of a status code; empty for an unknown code.
  static std::string DescriptionStatut(uint16_t AStatut);
  // The explanatory message of a status code's page; empty when the code has none.
  static std::string MessageStatut(uint16_t AStatut);
};

}  // namespace korvo
