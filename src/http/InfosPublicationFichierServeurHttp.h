// TInfosPublicationFichierServeurHttp: one declared web file: where it lies (local name), under which URL it is
// served, its extension and the check value declared for it.
#pragma once

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TInfosPublicationFichierServeurHttp : public TObjetInterfacable {
  KORVO_CLASSE(TInfosPublicationFichierServeurHttp, TObjetInterfacable)
 public:
  // ANom with "/" or "\" separators; the URL is AUrl when given, else the name (both through NomVersUrl).
  TInfosPublicationFichierServeurHttp(std::string_view ANom, std::string_view ACRC, std::string_view AUrl = {});

  // The name with every "\" turned into "/", lower-cased.
  static std::string NomVersUrl(std::string_view aNom);

  // The declared name with "\" separators.
  const std::string& NomLocal() const { return FNomLocal; }
  // The local name's extension with its dot, lower-cased ("" without one).
  const std::string& Extension() const { return FExtension; }
  const std::string& Url() const { return FUrl; }
  const std::string& CRC() const { return FCRC; }

 private:
  std::string FNomLocal;
  std::string FExtension;
  std::string FUrl;
  std::string FCRC;
};

}  // namespace korvo
