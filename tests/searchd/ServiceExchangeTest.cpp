// The service's replies as the program itself cuts them: each operation goes through the program's
// own service exchange to a real server on the fixture catalogue.
#include "app/service/ServiceExchange.h"

#include <gtest/gtest.h>

#include "FixtureCatalogue.h"

namespace searchd {
namespace {

using app::service::ExchangeResult;
using app::service::Operation;

class ServiceExchangeTest : public ::testing::Test {
  protected:
    ExchangeResult Run(Operation operation, std::string_view value) {
        return exchange_.Run(operation, value);
    }

    testing::RunningServer server_;
    web::HttpRequest request_;
    app::service::ServiceExchange exchange_{request_, server_.Address(kServicePath)};
};

TEST_F(ServiceExchangeTest, EachOperationsReplyIsCutToItsRecords) {
    struct Case {
        Operation operation;
        std::string value;
        std::string text;
    };
    const Case cases[] = {
        {Operation::kSearchVod, "地球", "12$$流浪地球$RU$2019\r\n18$$大地球$RU$2001"},
        {Operation::kSearchBaidu, "地球",
         "12$$流浪地球$RU$2019\r\n14$$地球脉动$RU$2006\r\n18$$大地球$RU$2001"},
        {Operation::kSearchVod, "Tom & Jerry", "15$$Tom & Jerry$RU$1990"},
        {Operation::kSearchVod, "Café", "17$$Café Society$RU$2016"},
        {Operation::kSearchBaidu, "no such title", ""},
        {Operation::kGetVodAndZhuyan, "12", testing::kWanderingEarthLinks},
        {Operation::kGetBaidu, "14",
         "bdhd://400000000|" + std::string(40, 'C') + "|地球脉动 第01集.rmvb|$$bdhd://410000000|" +
             std::string(40, 'D') + "|地球脉动 第02集.rmvb|"},
        {Operation::kGetBaidu, "", ""},
    };
    for (const Case& c : cases) {
        const ExchangeResult result = Run(c.operation, c.value);
        EXPECT_EQ(result.outcome, ExchangeResult::Outcome::kAnswered) << c.value;
        EXPECT_EQ(result.text, c.text) << c.value;
    }
}

TEST_F(ServiceExchangeTest, UnknownFilmCodeGivesNoEpisodes) {
    // An empty QVOD result carries no "<zy>" part, so the program finds no result to cut.
    EXPECT_TRUE(Run(Operation::kGetVodAndZhuyan, "999").text.empty());
    const ExchangeResult baidu = Run(Operation::kGetBaidu, "999");
    EXPECT_EQ(baidu.outcome, ExchangeResult::Outcome::kAnswered);
    EXPECT_TRUE(baidu.text.empty());
}

TEST_F(ServiceExchangeTest, KeywordWithMarkupSearchesAsText) {
    const ExchangeResult result = Run(Operation::kSearchVod, "</keyword><x>流浪");
    EXPECT_EQ(result.outcome, ExchangeResult::Outcome::kAnswered);
    EXPECT_EQ(result.text, "");
}

}  // namespace
}  // namespace searchd
