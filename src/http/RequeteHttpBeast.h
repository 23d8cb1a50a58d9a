// The parser's types behind TRequeteHttpServeur and TReponseHttpServeur; for .cpp files only (the network layer,
// tests).
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/vector_body.hpp>

#include "http/EchangeServeurHttp.h"

namespace korvo {

using TMessageRequeteHttp = boost::beast::http::request<boost::beast::http::vector_body<uint8_t>>;
using TMessageReponseHttp = boost::beast::http::response<boost::beast::http::string_body>;

struct TRequeteHttpServeur {
  TMessageRequeteHttp Message;
};

struct TReponseHttpServeur {
  TMessageReponseHttp Message;
};

}  // namespace korvo
