// TListeFichiersServeurHttp: a list of declared web files that does not own them (they belong to their
// declaration); descendants choose where Ajouter puts a file.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "http/InfosPublicationFichierServeurHttp.h"

namespace korvo {

class TListeFichiersServeurHttp : public TObjet {
  KORVO_CLASSE(TListeFichiersServeurHttp, TObjet)
 public:
  TListeFichiersServeurHttp() = default;
  TListeFichiersServeurHttp(const TListeFichiersServeurHttp&) = delete;
  TListeFichiersServeurHttp& operator=(const TListeFichiersServeurHttp&) = delete;

  // Appends.
  virtual void Ajouter(TInfosPublicationFichierServeurHttp* aInfosPublicationFichier);

  int32_t Count() const { return static_cast<int32_t>(FElements.size()); }
  TInfosPublicationFichierServeurHttp* operator[](int32_t i) const { return FElements.at(static_cast<size_t>(i)); }
  const std::vector<TInfosPublicationFichierServeurHttp*>& Elements() const { return FElements; }

 protected:
  std::vector<TInfosPublicationFichierServeurHttp*> FElements;
};

}  // namespace korvo
